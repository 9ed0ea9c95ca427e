#pragma once

#include "tk/skins/PanelSkin.h"

namespace tk {
class Rect;
}

namespace os::ui::control {
class LinkButton;
}

namespace os::ui::skin {

// The default look of the framework's Panel: the toolkit panel's frame,
// "contentGroup" and "controlBarGroup", under a "titleBarGroup" holding the
// "iconButton" (a link button with the host's icon), the "titleDisplay", the
// badge and a line along the bottom. The title starts 40 from the left when
// the host has an icon, else 8, plus the style "titleBarIndent"; the icon
// button shows only with an icon and the badge only with a text.
//
// States: the toolkit panel's "normal", "disabled", "normalWithControlBar"
// and "disabledWithControlBar", "collapsed" (32 high, content hidden) and
// "minimized" (32 high, the title bar turned by 90 degrees with only its
// icon, content hidden). A colour in the style "titleBarBackgroundColor"
// fills the title bar at the opacity of "titleBarBackgroundAlpha" (1 when
// unset); without one the bar has no fill. "badgeColor" and
// "badgeBackgroundColor" colour the badge.
class PanelSkin : public tk::PanelSkin {
    RT_OBJECT
public:
    static constexpr double TITLE_LEFT_WITH_ICON = 40;
    static constexpr double TITLE_LEFT = 8;

    PanelSkin();
    ~PanelSkin() override;

    const tk::GroupPtr& titleBarGroup() const { return m_titleBarGroup; }
    const std::shared_ptr<control::LinkButton>& iconButton() const { return m_iconButton; }

protected:
    void measure() override;
    void createTitleBar() override;
    void layoutTitleBar(double width, double height) override;
    double titleBarWidth() const override;
    bool contentShown() const override;

private:
    bool minimized() const;
    // The host's icon and badge onto the title bar's parts.
    void showHostContent();
    void colourParts();

    tk::GroupPtr m_titleBarGroup;
    std::shared_ptr<tk::Rect> m_titleBarBackground;
    std::shared_ptr<tk::Rect> m_titleBarLine;
    std::shared_ptr<control::LinkButton> m_iconButton;
    tk::GroupPtr m_badge;
    std::shared_ptr<tk::Rect> m_badgeBackground;
    std::shared_ptr<tk::Label> m_badgeDisplay;
};

} // namespace os::ui::skin
