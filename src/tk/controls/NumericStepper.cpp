/*
 * Keeps a number within its bounds and in step with a text field and two buttons. Changes by
 * program and by user both pass through store(), which bounds, saves and displays the value; the
 * caller then picks the event, "valueCommit" for setValue() and "change" for userValue().
 */
#include "tk/controls/NumericStepper.h"

#include "rt/core/Class.h"
#include "tk/controls/Button.h"
#include "tk/controls/TextInput.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/FocusEvent.h"
#include "tk/events/MouseEvent.h"

#include <algorithm>
#include <cmath>

namespace tk {

RT_DEFINE_CLASS(NumericStepper, "tk.controls::NumericStepper", b)
{
    b.base<SkinnableComponent>()
        .property("value", &NumericStepper::value, &NumericStepper::setValue)
        .property("minimum", &NumericStepper::minimum, &NumericStepper::setMinimum)
        .property("maximum", &NumericStepper::maximum, &NumericStepper::setMaximum)
        .property("stepSize", &NumericStepper::stepSize, &NumericStepper::setStepSize);
}

namespace {
const QString TEXT_DISPLAY = QStringLiteral("textDisplay");
const QString INCREMENT_BUTTON = QStringLiteral("incrementButton");
const QString DECREMENT_BUTTON = QStringLiteral("decrementButton");
} // namespace

NumericStepper::NumericStepper()
{
    declareSkinPart(TEXT_DISPLAY, true);
    declareSkinPart(INCREMENT_BUTTON);
    declareSkinPart(DECREMENT_BUTTON);
}

NumericStepper::~NumericStepper() = default;

double NumericStepper::bounded(double value) const
{
    // std::clamp would let NaN through, so it becomes the minimum; text that converts to NaN ends
    // up there too.
    if (std::isnan(value))
        return m_minimum;
    // std::clamp needs its low bound to be no greater than the high one. While the minimum is 20
    // and the maximum still 10, the upper bound is raised to 20 and the value becomes 20.
    return std::clamp(value, m_minimum, std::max(m_minimum, m_maximum));
}

bool NumericStepper::store(double value)
{
    if (!assign(m_value, bounded(value)))
        return false;
    showValue();
    return true;
}

void NumericStepper::setValue(double value)
{
    if (store(value))
        dispatchIfListened(ComponentEvent::VALUE_COMMIT);
}

void NumericStepper::setMinimum(double minimum)
{
    if (assign(m_minimum, minimum))
        setValue(m_value);
}

void NumericStepper::setMaximum(double maximum)
{
    if (assign(m_maximum, maximum))
        setValue(m_value);
}

void NumericStepper::setStepSize(double stepSize)
{
    assign(m_stepSize, stepSize);
}

void NumericStepper::step(int direction)
{
    // Steps start from the current value and do not snap to multiples: 2.5 goes to 3.5 with step
    // size 1. A step past a bound stops on it, so 9.5 goes to 10 when the maximum is 10.
    userValue(m_value + direction * m_stepSize);
}

void NumericStepper::userValue(double value)
{
    if (store(value))
        dispatchIfListened(rt::Event::CHANGE);
    else
        showValue();
}

void NumericStepper::showValue()
{
    if (const auto display = partAs<TextInput>(TEXT_DISPLAY))
        display->setText(rt::Value(m_value).toString());
}

// Serves both Return and loss of focus. If the field then reads back as the stored value, the
// second call raises no further "change".
void NumericStepper::textCommitted(const rt::EventPtr& /*event*/)
{
    if (const auto display = partAs<TextInput>(TEXT_DISPLAY))
        userValue(rt::Value(display->text()).toNumber());
}

void NumericStepper::incrementClicked(const rt::EventPtr& /*event*/)
{
    step(1);
}

void NumericStepper::decrementClicked(const rt::EventPtr& /*event*/)
{
    step(-1);
}

void NumericStepper::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    SkinnableComponent::partAdded(partName, instance);
    auto* dispatcher = dynamic_cast<rt::EventDispatcher*>(instance.get());
    if (!dispatcher)
        return;
    if (partName == TEXT_DISPLAY) {
        dispatcher->addEventListener(TextInput::ENTER, rt::Listener(this, &NumericStepper::textCommitted));
        dispatcher->addEventListener(FocusEvent::FOCUS_OUT, rt::Listener(this, &NumericStepper::textCommitted));
        // The value may have been set before this field existed, so it is shown at once.
        showValue();
    } else if (partName == INCREMENT_BUTTON) {
        dispatcher->addEventListener(MouseEvent::CLICK, rt::Listener(this, &NumericStepper::incrementClicked));
    } else if (partName == DECREMENT_BUTTON) {
        dispatcher->addEventListener(MouseEvent::CLICK, rt::Listener(this, &NumericStepper::decrementClicked));
    }
}

void NumericStepper::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    SkinnableComponent::partRemoved(partName, instance);
    auto* dispatcher = dynamic_cast<rt::EventDispatcher*>(instance.get());
    if (!dispatcher)
        return;
    // Takes off all four listeners whatever the part's name, which relies on removing an
    // unregistered listener being harmless. A listener added in partAdded() needs its counterpart
    // here.
    dispatcher->removeEventListener(TextInput::ENTER, rt::Listener(this, &NumericStepper::textCommitted));
    dispatcher->removeEventListener(FocusEvent::FOCUS_OUT, rt::Listener(this, &NumericStepper::textCommitted));
    dispatcher->removeEventListener(MouseEvent::CLICK, rt::Listener(this, &NumericStepper::incrementClicked));
    dispatcher->removeEventListener(MouseEvent::CLICK, rt::Listener(this, &NumericStepper::decrementClicked));
}

} // namespace tk
