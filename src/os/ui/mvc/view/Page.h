#pragma once

#include "os/ui/mvc/view/IPage.h"
#include "os/ui/mvc/view/View.h"

namespace tk {
class SkinnableContainer;
}

namespace os::ui::mvc::view {

// A screen with two more areas beside its content: the list area and the
// side area, each with its content, layout and skin class, which the skin
// shows in its parts "listGroup" and "sideGroup" (PageSkin by default).
// Everything else is the View's.
//
// An area's layout read while none is held is a new vertical layout, with
// an inner margin of 5 on each side when the area holds content at that
// moment; it is kept, so later content changes leave its margins. An area's
// skin class read while none is held is the toolkit's skinnable-container
// skin. The six setters read the old value through the getter first, so
// setting a layout or skin to none replaces the default and the next read
// makes a fresh one. Each announces "propertyChange" on a real change.
class Page : public View, public virtual IPage {
    RT_OBJECT
public:
    static inline const QString PAGE = QStringLiteral("page");

    Page();
    ~Page() override;

    const std::vector<tk::IVisualElementPtr>& listContent() const override { return m_listContent; }
    void setListContent(const std::vector<tk::IVisualElementPtr>& content) override;
    tk::LayoutBasePtr listLayout() const;
    void setListLayout(const tk::LayoutBasePtr& layout);
    rt::Value listSkin() const;
    void setListSkin(const rt::Value& skin);
    const std::vector<tk::IVisualElementPtr>& sideContent() const override { return m_sideContent; }
    void setSideContent(const std::vector<tk::IVisualElementPtr>& content) override;
    tk::LayoutBasePtr sideLayout() const;
    void setSideLayout(const tk::LayoutBasePtr& layout);
    rt::Value sideSkin() const;
    void setSideSkin(const rt::Value& skin);

    // The skin's containers of the two areas (null until the skin attaches them).
    std::shared_ptr<tk::SkinnableContainer> listGroup() const;
    std::shared_ptr<tk::SkinnableContainer> sideGroup() const;

    // PageSkin.
    rt::Value defaultSkinClass() const override;

private:
    static tk::LayoutBasePtr areaLayout(tk::LayoutBasePtr& field, const std::vector<tk::IVisualElementPtr>& content);
    static rt::Value areaSkin(rt::Value& field);

    std::vector<tk::IVisualElementPtr> m_listContent;
    std::vector<tk::IVisualElementPtr> m_sideContent;
    mutable tk::LayoutBasePtr m_listLayout;
    mutable tk::LayoutBasePtr m_sideLayout;
    mutable rt::Value m_listSkin = rt::Value::null();
    mutable rt::Value m_sideSkin = rt::Value::null();
};

using PagePtr = std::shared_ptr<Page>;

} // namespace os::ui::mvc::view
