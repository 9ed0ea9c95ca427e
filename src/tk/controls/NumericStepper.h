#pragma once

#include "tk/skins/SkinnableComponent.h"

namespace tk {

class Button;
class TextInput;

// A number with a button to step it up and one to step it down. The skin's
// "textDisplay" (a TextInput, required) shows the value and takes a typed
// one (applied on Return or when the field loses focus); "incrementButton"
// and "decrementButton" step by `stepSize`. The value stays within
// `minimum` and `maximum` (0 and 10 unless set). A step or a typed value
// raises "change"; a `value` set by the program raises "valueCommit" only.
class NumericStepper : public SkinnableComponent {
    RT_OBJECT
public:
    NumericStepper();
    ~NumericStepper() override;

    double value() const { return m_value; }
    void setValue(double value);
    double minimum() const { return m_minimum; }
    void setMinimum(double minimum);
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum);
    double stepSize() const { return m_stepSize; }
    void setStepSize(double stepSize);

    // One step up or down, as the buttons do.
    void step(int direction);

protected:
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    double bounded(double value) const;
    // Stores the value; true when it changed.
    bool store(double value);
    void showValue();
    void userValue(double value);
    void textCommitted(const rt::EventPtr& event);
    void incrementClicked(const rt::EventPtr& event);
    void decrementClicked(const rt::EventPtr& event);

    double m_value = 0;
    double m_minimum = 0;
    double m_maximum = 10;
    double m_stepSize = 1;
};

using NumericStepperPtr = std::shared_ptr<NumericStepper>;

} // namespace tk
