#pragma once

namespace os::ui::form {

// Registers the form model, controller, view and row with the class
// registry. Called by os::ui::registerUiClasses().
void registerFormClasses();

} // namespace os::ui::form
