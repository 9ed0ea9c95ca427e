/*
 * Binds the toolkit stepper to the framework: registration calls addTextRows() before describing
 * the forwarded members, and createController() builds a NumberController with this stepper as its
 * view.
 */
#include "os/ui/control/NumericStepper.h"

#include "os/ui/control/BoundControls.h"
#include "os/ui/control/NumberController.h"
#include "rt/core/Class.h"

namespace os::ui::control {

RT_DEFINE_CLASS(NumericStepper, "os.ui.control::NumericStepper", b)
{
    addTextRows();
    b.base<tk::NumericStepper>().implements<mvc::view::IDisplay>().implements<mvc::view::IItemRenderer>();
    mvc::view::ForwardingTable::instance().describe(b, mvc::view::carriers::T);
}

NumericStepper::NumericStepper()
{
    addTextRows();
}

NumericStepper::~NumericStepper() = default;

mvc::controller::IControllerPtr NumericStepper::createController()
{
    return rt::make<NumberController>(toValue());
}

} // namespace os::ui::control
