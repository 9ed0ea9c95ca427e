#pragma once

#include "os/ui/mvc/view/Skinnable.h"
#include "tk/skins/Skin.h"

namespace tk {
class DataGroup;
class Rect;
class Scroller;
} // namespace tk

namespace os::ui::skin::flat {

// The flat theme's list: a background and an outer decorator line placed,
// filled and stroked by the skin helper (`skinnable`) from the list's
// styles, and "scroller" holding "dataGroup" inside the helper's content
// insets; "dropIndicator" makes ListSkinInnerClass0. States "normal" and
// "disabled" (half opacity).
class ListSkin : public tk::Skin {
    RT_OBJECT
public:
    ListSkin();
    ~ListSkin() override;

    const std::shared_ptr<tk::Rect>& background() const { return m_background; }
    const std::shared_ptr<tk::Rect>& decorator() const { return m_decorator; }
    const std::shared_ptr<tk::Scroller>& scroller() const { return m_scroller; }
    const std::shared_ptr<tk::DataGroup>& dataGroup() const { return m_dataGroup; }
    const std::shared_ptr<mvc::view::Skinnable>& skinnable() { return m_skinnable.get(); }
    void setSkinnable(const std::shared_ptr<mvc::view::Skinnable>& skinnable) { m_skinnable.set(skinnable); }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    std::shared_ptr<tk::Rect> m_background;
    std::shared_ptr<tk::Rect> m_decorator;
    std::shared_ptr<tk::Scroller> m_scroller;
    std::shared_ptr<tk::DataGroup> m_dataGroup;
    rt::ObjectPtr m_dropIndicator;
    mvc::view::Skinnable::Holder m_skinnable{*this};
};

} // namespace os::ui::skin::flat
