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
//
// A skin with another title bar overrides createTitleBar, layoutTitleBar and
// titleBarWidth; one with folded looks answers contentShown false in them,
// which hides the content and the control bar and measures the title bar alone.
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
    static constexpr double BORDER = 1;

    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

    // Makes the title bar, with m_titleDisplay, and adds it; the default is
    // a filled bar with the title inside a padding.
    virtual void createTitleBar();
    // Places the title bar across the top of a skin of that size.
    virtual void layoutTitleBar(double width, double height);
    // The width the title bar needs.
    virtual double titleBarWidth() const;
    virtual bool contentShown() const { return true; }
    bool controlBarShown() const;

    std::shared_ptr<Label> m_titleDisplay;

private:
    std::shared_ptr<Rect> m_background;
    std::shared_ptr<Rect> m_titleBar;
    std::shared_ptr<Rect> m_controlBarBackground;
    GroupPtr m_contentGroup;
    GroupPtr m_controlBarGroup;
};

} // namespace tk
