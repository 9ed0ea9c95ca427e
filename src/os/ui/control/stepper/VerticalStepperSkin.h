#pragma once

#include "tk/skins/Skin.h"

namespace tk {
class Button;
class Label;
} // namespace tk

namespace os::ui::control::stepper {

// The look of a VerticalStepper: one column of the up button ("▲"), the
// label and the down button ("▼"), the buttons in StepperButtonSkin and as
// wide as the column. No states: the stepper shows "disabled" by its own
// opacity.
class VerticalStepperSkin : public tk::Skin {
    RT_OBJECT
public:
    static inline const QString UP_CAPTION = QStringLiteral("\u25B2");
    static inline const QString DOWN_CAPTION = QStringLiteral("\u25BC");

    VerticalStepperSkin();
    ~VerticalStepperSkin() override;

    const std::shared_ptr<tk::Button>& upButton() const { return m_upButton; }
    const std::shared_ptr<tk::Button>& downButton() const { return m_downButton; }
    const std::shared_ptr<tk::Label>& label() const { return m_label; }

protected:
    void createChildren() override;

private:
    std::shared_ptr<tk::Button> m_upButton;
    std::shared_ptr<tk::Label> m_label;
    std::shared_ptr<tk::Button> m_downButton;
};

} // namespace os::ui::control::stepper
