#pragma once

namespace os::ui::control {

// Registers the framework's controls with the class registry. Called by
// os::ui::registerUiClasses().
void registerControlClasses();

} // namespace os::ui::control
