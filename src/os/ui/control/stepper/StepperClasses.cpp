/*
 * Enters both stepper skins, the one for the buttons and the one for the whole control, in the
 * class registry.
 */
#include "os/ui/control/stepper/StepperClasses.h"

#include "os/ui/control/stepper/StepperButtonSkin.h"
#include "os/ui/control/stepper/VerticalStepperSkin.h"
#include "rt/core/Class.h"

namespace os::ui::control::stepper {

void registerStepperClasses()
{
    rt::registerClasses<StepperButtonSkin, VerticalStepperSkin>();
}

} // namespace os::ui::control::stepper
