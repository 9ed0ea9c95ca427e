#pragma once

namespace os::ui::control::stepper {

// Registers the stepper skins with the class registry. Called by
// os::ui::control::registerControlClasses().
void registerStepperClasses();

} // namespace os::ui::control::stepper
