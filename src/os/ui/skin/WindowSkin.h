#pragma once

#include "os/ui/skin/FramedSkin.h"

namespace tk {
class Button;
class Image;
class Label;
} // namespace tk

namespace os::ui::skin {

// The look the theme gives `Window`, on the shared frame: the title bar
// (`topGroup`, masked by `topGroupMask`) holds the host's `icon` at its left,
// `titleDisplay`, the drag area `moveArea` under them and a link button as
// `closeButton` at its right (its click closes the window through the view
// manager, by the title window's "close"); below it `contentGroup` and, in
// the control-bar states, the bottom group with `controlBarGroup`. Framed
// and shadowed; "inactive" states weaken the shadow to 0.22 at distance 5,
// "disabled" ones draw at half opacity. Tinted by "chromeColor" once made,
// except `background`, `titleDisplay`, `contentGroup` and `border`. A click
// on the icon folds the window to its title bar (content and control bar
// hidden, taking no room); the next click unfolds it. At least 100 by 100.
class WindowSkin : public FramedSkin {
    RT_OBJECT
public:
    static constexpr double MIN_SIZE = 100;
    static constexpr double ICON_SIZE = 24;
    static constexpr double INACTIVE_SHADOW_ALPHA = 0.22;
    static constexpr double INACTIVE_SHADOW_DISTANCE = 5;

    WindowSkin();
    ~WindowSkin() override;

    const std::shared_ptr<tk::Image>& icon() const { return m_icon; }
    const std::shared_ptr<tk::Label>& titleDisplay() const { return m_titleDisplay; }
    const tk::GroupPtr& moveArea() const { return m_moveArea; }
    const std::shared_ptr<tk::Button>& closeButton() const { return m_closeButton; }
    const tk::GroupPtr& contentGroup() const { return m_contentGroup; }
    bool folded() const { return m_folded; }

protected:
    void fillFrame(tk::Group& outer) override;
    tk::IVisualElementPtr controlBarAnchor() const override { return m_contentGroup; }
    void initializationComplete() override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    void iconClickHandler(const rt::EventPtr& event);

    std::shared_ptr<tk::Image> m_icon;
    std::shared_ptr<tk::Label> m_titleDisplay;
    tk::GroupPtr m_moveArea;
    std::shared_ptr<tk::Button> m_closeButton;
    tk::GroupPtr m_contentGroup;
    bool m_folded = false;
    // The height the host was given before it folded (NaN: it had none).
    double m_unfoldedHeight = 0;
};

} // namespace os::ui::skin
