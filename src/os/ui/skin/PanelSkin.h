#pragma once

#include "tk/skins/Skin.h"

namespace tk {
class Label;
class Rect;
} // namespace tk

namespace os::ui::control {
class LinkButton;
}

namespace os::ui::skin {

// The default look of the framework's Panel: a framed box with a title bar
// ("titleBarGroup": the "iconButton", a link button with the host's icon, the
// "titleDisplay", the badge and a line along the bottom), the
// "contentGroup" below and, in the "...WithControlBar" states, the
// "controlBarGroup" along the bottom. The title starts 40 from the left when
// the host has an icon, else 8, plus the style "titleBarIndent"; the icon
// button shows only with an icon and the badge only with a text.
//
// States: "normal", "disabled" (half opacity), "normalWithControlBar",
// "disabledWithControlBar", "collapsed" (32 high, content hidden) and
// "minimized" (32 high, the title bar turned by 90 degrees with only its
// icon, content hidden). Styles "titleBarBackgroundColor",
// "titleBarBackgroundAlpha", "badgeColor" and "badgeBackgroundColor" colour
// the title bar and the badge; "backgroundColor" the box (white).
class PanelSkin : public tk::Skin {
    RT_OBJECT
public:
    static constexpr double TITLE_BAR_HEIGHT = 32;
    static constexpr double TITLE_LEFT_WITH_ICON = 40;
    static constexpr double TITLE_LEFT = 8;

    PanelSkin();
    ~PanelSkin() override;

    const tk::GroupPtr& titleBarGroup() const { return m_titleBarGroup; }
    const std::shared_ptr<control::LinkButton>& iconButton() const { return m_iconButton; }
    const std::shared_ptr<tk::Label>& titleDisplay() const { return m_titleDisplay; }
    const std::shared_ptr<tk::Label>& badgeDisplay() const { return m_badgeDisplay; }
    const tk::GroupPtr& contentGroup() const { return m_contentGroup; }
    const tk::GroupPtr& controlBarGroup() const { return m_controlBarGroup; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    bool folded() const;
    bool controlBarShown() const;
    // The host's icon and badge onto the title bar's parts.
    void showHostContent();
    void colourParts();

    std::shared_ptr<tk::Rect> m_background;
    tk::GroupPtr m_titleBarGroup;
    std::shared_ptr<tk::Rect> m_titleBarBackground;
    std::shared_ptr<tk::Rect> m_titleBarLine;
    std::shared_ptr<control::LinkButton> m_iconButton;
    std::shared_ptr<tk::Label> m_titleDisplay;
    tk::GroupPtr m_badge;
    std::shared_ptr<tk::Rect> m_badgeBackground;
    std::shared_ptr<tk::Label> m_badgeDisplay;
    tk::GroupPtr m_contentGroup;
    std::shared_ptr<tk::Rect> m_controlBarBackground;
    tk::GroupPtr m_controlBarGroup;
};

} // namespace os::ui::skin
