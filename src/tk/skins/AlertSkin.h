#pragma once

#include "tk/skins/Skin.h"

namespace tk {

class Label;

// The standard look of Alert: a framed box with a title bar
// ("titleDisplay"), the icon ("iconGroup") beside the message
// ("messageDisplay"), the alert's own elements ("contentGroup"), the buttons
// centred in a row ("buttonGroup") and, in the "...WithControlBar" states,
// the control bar ("controlBarGroup") along the bottom. "disabled" states
// draw at half opacity. At least 150 by 30.
class AlertSkin : public Skin {
    RT_OBJECT
public:
    static constexpr double MIN_WIDTH = 150;
    static constexpr double MIN_HEIGHT = 30;
    static constexpr double TITLE_BAR_HEIGHT = 32;

    AlertSkin();
    ~AlertSkin() override;

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    bool controlBarShown() const;
    bool hasTitle() const;

    std::shared_ptr<Label> m_titleDisplay;
    GroupPtr m_iconGroup;
    std::shared_ptr<Label> m_messageDisplay;
    GroupPtr m_contentGroup;
    GroupPtr m_buttonGroup;
    GroupPtr m_controlBarGroup;
};

} // namespace tk
