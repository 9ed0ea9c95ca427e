#pragma once

#include "tk/skins/Skin.h"

namespace tk {

class Button;
class TextInput;

// The standard look of numeric steppers: the value's text field
// ("textDisplay") across the row, then a "−" button ("decrementButton") and
// a "+" button ("incrementButton"), each 32 wide. States "normal" and
// "disabled" (half opacity).
class NumericStepperSkin : public Skin {
    RT_OBJECT
public:
    static constexpr double BUTTON_WIDTH = 32;

    NumericStepperSkin();
    ~NumericStepperSkin() override;

    const std::shared_ptr<TextInput>& textDisplay() const { return m_textDisplay; }
    const std::shared_ptr<Button>& incrementButton() const { return m_incrementButton; }
    const std::shared_ptr<Button>& decrementButton() const { return m_decrementButton; }

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    std::shared_ptr<TextInput> m_textDisplay;
    std::shared_ptr<Button> m_incrementButton;
    std::shared_ptr<Button> m_decrementButton;
};

} // namespace tk
