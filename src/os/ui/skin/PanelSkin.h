#pragma once

#include "tk/skins/PanelSkin.h"

#include <limits>

namespace tk {
class Power;
class Rect;
} // namespace tk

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
//
// Changes among "normal", "collapsed" and "minimized" animate: the content
// fades, the skin's height runs to the new state's and the title bar turns,
// together, over TRANSITION_DURATION; shrinking eases by collapseEaser,
// growing by uncollapseEaser. The title bar and the content settle in the
// redraw after the animation.
class PanelSkin : public tk::PanelSkin {
    RT_OBJECT
public:
    static constexpr double TITLE_LEFT_WITH_ICON = 40;
    static constexpr double TITLE_LEFT = 8;
    static constexpr double TRANSITION_DURATION = 250;

    PanelSkin();
    ~PanelSkin() override;

    const tk::GroupPtr& titleBarGroup() const { return m_titleBarGroup; }
    const std::shared_ptr<control::LinkButton>& iconButton() const { return m_iconButton; }
    const std::shared_ptr<tk::Power>& collapseEaser() const { return m_collapseEaser; }
    const std::shared_ptr<tk::Power>& uncollapseEaser() const { return m_uncollapseEaser; }

protected:
    void createChildren() override;
    void measure() override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;
    void createTitleBar() override;
    void layoutTitleBar(double width, double height) override;
    double titleBarWidth() const override;
    bool contentShown() const override;

private:
    bool minimized() const;
    // The title bar shows only its icon: minimised, or turning back from it.
    bool titleBarTurned() const;
    // The host's icon and badge onto the title bar's parts.
    void showHostContent();
    void colourParts();
    // The six animations among the folded and unfolded states.
    void createTransitions();
    void transitionEnded(const rt::EventPtr& event);

    tk::GroupPtr m_titleBarGroup;
    std::shared_ptr<tk::Rect> m_titleBarBackground;
    std::shared_ptr<tk::Rect> m_titleBarLine;
    std::shared_ptr<control::LinkButton> m_iconButton;
    tk::GroupPtr m_badge;
    std::shared_ptr<tk::Rect> m_badgeBackground;
    std::shared_ptr<tk::Label> m_badgeDisplay;
    std::shared_ptr<tk::Power> m_collapseEaser;
    std::shared_ptr<tk::Power> m_uncollapseEaser;
    // The skin's own height before an animation gave it one of its own.
    double m_heightBeforeTransition = std::numeric_limits<double>::quiet_NaN();
};

} // namespace os::ui::skin
