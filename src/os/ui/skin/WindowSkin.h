#pragma once

#include "tk/skins/TitleWindowSkin.h"

namespace tk {
class Image;
}

namespace os::ui::skin {

// The look the theme gives `Window`: the toolkit title window's (the title
// bar as "moveArea", "titleDisplay", "contentGroup", "controlBarGroup", at
// least 100 by 100, states "normal", "inactive", "disabled",
// "normalWithControlBar", "inactiveWithControlBar" and
// "disabledWithControlBar"), with a link button as "closeButton" (its click
// closes the window through the view manager, by the title window's "close")
// and the host's `icon` as an image at the left of the title bar, the title
// moved past it. A click on the icon folds the window to its title bar
// (content and control bar hidden); the next click unfolds it.
class WindowSkin : public tk::TitleWindowSkin {
    RT_OBJECT
public:
    static constexpr double ICON_SIZE = 24;

    WindowSkin();
    ~WindowSkin() override;

    const std::shared_ptr<tk::Image>& iconDisplay() const { return m_iconDisplay; }
    bool folded() const { return m_folded; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    std::shared_ptr<tk::Button> createCloseButton() override;
    bool contentShown() const override { return !m_folded; }

private:
    void iconClickHandler(const rt::EventPtr& event);

    std::shared_ptr<tk::Image> m_iconDisplay;
    bool m_folded = false;
    // The height the host was given before it folded (NaN: it had none).
    double m_unfoldedHeight = 0;
};

} // namespace os::ui::skin
