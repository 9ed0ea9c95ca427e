/*
 * Connects numeric model data to a stepper. The base controller handles a data change first; the
 * value is then pushed into the view, widening its range where needed.
 */
#include "os/ui/control/NumberController.h"

#include "os/ui/control/BoundControls.h"
#include "os/ui/control/NumericStepper.h"
#include "rt/core/Class.h"

#include <algorithm>

namespace os::ui::control {

RT_DEFINE_CLASS(NumberController, "os.ui.control::NumberController", b)
{
    b.base<mvc::controller::ItemController>();
}

NumberController::NumberController(const rt::Value& view, const rt::Value& model)
{
    // Null arguments skip the setters; the view is set before the model.
    if (!view.isNullish())
        setView(view);
    if (!model.isNullish())
        setModel(model);
}

NumberController::~NumberController() = default;

rt::Value NumberController::createView()
{
    return rt::toValue(rt::make<NumericStepper>());
}

rt::Value NumberController::createMetamodel()
{
    return controlMetamodel(QStringLiteral("number"), QStringLiteral("数字"));
}

void NumberController::dataChange(const rt::EventPtr& event)
{
    ItemController::dataChange(event);
    const rt::Value data = this->data();
    auto* stepper = dynamic_cast<tk::NumericStepper*>(view().objectPtr());
    // Another kind of view, or data that is not a number, changes nothing here.
    if (!stepper || !data.isNumber())
        return;
    // The value is shown as it is: the range widens to hold it.
    const double value = data.toNumber();
    // Both limits are moved before the value is set, so that it lies within them. With a range of
    // 0 to 10, 15 raises the maximum to 15 and -3 lowers the minimum to -3; a later 5 does not
    // narrow it again.
    stepper->setMaximum(std::max(stepper->maximum(), value));
    stepper->setMinimum(std::min(stepper->minimum(), value));
    stepper->setValue(value);
}

} // namespace os::ui::control
