#pragma once

#include "os/ui/mvc/view/Skinnable.h"
#include "tk/skins/SkinnableContainerSkin.h"

namespace tk {
class Fade;
class Group;
class Rect;
} // namespace tk

namespace os::ui::mvc::view {
class Display;
}

namespace os::ui::skin {

// The default look of `PopUp`, drawn by its skin helper (`skinnable`). Its
// one child is `chrome`, which holds `decorator`, `background` (white,
// outlined 0x999999, while no "backgroundColor" or border is set) and
// `containerGroup` (holding the content group) at the content insets, and
// in "build" the `editorGroup` right after the container group, inset
// alike; it is made the first time "build" is entered and kept off the
// chrome in the other states.
//
// States "normal", "disabled" (at half opacity), "closed" and
// "disabledAndClosed" (the chrome hidden, not dimmed), "configure" and
// "build". Going between an open and its closed state fades the chrome out
// or in (`FADE_DURATION`).
class PopUpSkin : public tk::SkinnableContainerSkin {
    RT_OBJECT
public:
    static constexpr double FADE_DURATION = 150;

    PopUpSkin();
    ~PopUpSkin() override;

    const tk::GroupPtr& chrome() const { return m_chrome; }
    const std::shared_ptr<tk::Rect>& background() const { return m_background; }
    const std::shared_ptr<tk::Rect>& decorator() const { return m_decorator; }
    const tk::GroupPtr& containerGroup() const { return m_containerGroup; }
    // Null until "build" was first entered.
    const std::shared_ptr<mvc::view::Display>& editorGroup() const { return m_editorGroup; }

    const std::shared_ptr<mvc::view::Skinnable>& skinnable() { return m_skinnable.get(); }
    void setSkinnable(const std::shared_ptr<mvc::view::Skinnable>& skinnable) { m_skinnable.set(skinnable); }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    void showState(const QString& state);

    tk::GroupPtr m_chrome;
    std::shared_ptr<tk::Rect> m_decorator;
    std::shared_ptr<tk::Rect> m_background;
    tk::GroupPtr m_containerGroup;
    std::shared_ptr<mvc::view::Display> m_editorGroup;
    mvc::view::Skinnable::Holder m_skinnable{*this};
};

} // namespace os::ui::skin
