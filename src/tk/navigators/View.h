#pragma once

#include "tk/containers/SkinnableContainer.h"
#include "tk/core/IDataRenderer.h"

namespace tk {

class ViewNavigator;

// A screen of a view navigator: a skinnable container with the data it was
// opened with and the parts it hands to the navigator's action bar (title,
// title content, navigation content, action content and their layouts).
//
// The navigator writes `data` when it makes the view and reads it back
// before it pushes another view over it, so a view rebuilt later finds the
// same data. It makes the view active when it comes to the top ("viewActivate"
// every time, also when the view above it is popped) and inactive when it
// leaves the top ("viewDeactivate").
//
// The destruction policy decides what happens to a view that a push covers:
// "auto" (or empty) lets the navigator drop it and make a new one when it
// comes back, "never" keeps the instance in the stack.
//
// The bar properties are virtual: a subclass may answer them by its own rules
// (the navigator reads them through these getters). Each setter announces a
// change with "propertyChange".
class View : public SkinnableContainer, public virtual IDataRenderer {
    RT_OBJECT
public:
    static inline const QString VIEW_ACTIVATE = QStringLiteral("viewActivate");
    static inline const QString VIEW_DEACTIVATE = QStringLiteral("viewDeactivate");
    static inline const QString AUTO = QStringLiteral("auto");
    static inline const QString NEVER = QStringLiteral("never");

    View();
    ~View() override;

    rt::Value data() const override { return m_data; }
    void setData(const rt::Value& data) override;

    bool isActive() const { return m_active; }
    // Raises "viewActivate" / "viewDeactivate" when the state changes.
    virtual void setActive(bool active);

    // The navigator that shows the view (weak), set by that navigator.
    std::shared_ptr<ViewNavigator> navigator() const { return m_navigator.lock(); }
    virtual void setNavigator(const std::shared_ptr<ViewNavigator>& navigator);

    virtual QString title() const { return m_title; }
    virtual void setTitle(const QString& title);
    virtual std::vector<IVisualElementPtr> titleContent() const { return m_titleContent; }
    virtual void setTitleContent(const std::vector<IVisualElementPtr>& content);
    virtual LayoutBasePtr titleLayout() const { return m_titleLayout; }
    virtual void setTitleLayout(const LayoutBasePtr& layout);
    virtual std::vector<IVisualElementPtr> navigationContent() const { return m_navigationContent; }
    virtual void setNavigationContent(const std::vector<IVisualElementPtr>& content);
    virtual LayoutBasePtr navigationLayout() const { return m_navigationLayout; }
    virtual void setNavigationLayout(const LayoutBasePtr& layout);
    virtual std::vector<IVisualElementPtr> actionContent() const { return m_actionContent; }
    virtual void setActionContent(const std::vector<IVisualElementPtr>& content);
    virtual LayoutBasePtr actionLayout() const { return m_actionLayout; }
    virtual void setActionLayout(const LayoutBasePtr& layout);
    // Whether the navigator shows its action bar for this view (true by default).
    virtual bool actionBarVisible() const { return m_actionBarVisible; }
    virtual void setActionBarVisible(bool visible);
    // Whether the bar lies over the view's content instead of above it.
    virtual bool overlayControls() const { return m_overlayControls; }
    virtual void setOverlayControls(bool overlay);

private:
    void setContentPart(std::vector<IVisualElementPtr>& part, const std::vector<IVisualElementPtr>& content,
                        const QString& name);
    void setLayoutPart(LayoutBasePtr& part, const LayoutBasePtr& layout, const QString& name);

    rt::Value m_data;
    bool m_active = false;
    std::weak_ptr<ViewNavigator> m_navigator;
    QString m_title;
    std::vector<IVisualElementPtr> m_titleContent;
    std::vector<IVisualElementPtr> m_navigationContent;
    std::vector<IVisualElementPtr> m_actionContent;
    LayoutBasePtr m_titleLayout;
    LayoutBasePtr m_navigationLayout;
    LayoutBasePtr m_actionLayout;
    bool m_actionBarVisible = true;
    bool m_overlayControls = false;
};

using ViewPtr = std::shared_ptr<View>;

} // namespace tk
