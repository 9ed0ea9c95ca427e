#pragma once

#include "tk/skins/Skin.h"

namespace tk {

class HorizontalLayout;
class Label;
class Rect;

// The standard look of panels: a framed box with a title bar of
// TITLE_BAR_HEIGHT holding "titleDisplay", the "contentGroup" below it, and
// "controlBarGroup" along the bottom in the "...WithControlBar" states.
// "disabled" states draw at half opacity. The background is the host's
// "backgroundColor" (white by default).
class PanelSkin : public Skin {
    RT_OBJECT
public:
    static constexpr double TITLE_BAR_HEIGHT = 32;

    PanelSkin();
    ~PanelSkin() override;

    const std::shared_ptr<Label>& titleDisplay() const { return m_titleDisplay; }
    const GroupPtr& contentGroup() const { return m_contentGroup; }
    const GroupPtr& controlBarGroup() const { return m_controlBarGroup; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    bool controlBarShown() const;

    std::shared_ptr<Rect> m_background;
    std::shared_ptr<Rect> m_titleBar;
    std::shared_ptr<Rect> m_controlBarBackground;
    std::shared_ptr<Label> m_titleDisplay;
    GroupPtr m_contentGroup;
    GroupPtr m_controlBarGroup;
};

} // namespace tk
