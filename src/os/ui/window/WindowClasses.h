#pragma once

namespace os::ui::window {

// Registers alerts, toasts and the waiting overlay with the class registry. Called by
// os::ui::registerUiClasses().
void registerWindowClasses();

} // namespace os::ui::window
