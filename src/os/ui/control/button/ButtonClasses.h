#pragma once

namespace os::ui::control::button {

// Registers the classes of this folder with the class registry. Called by
// os::ui::registerUiClasses().
void registerButtonClasses();

} // namespace os::ui::control::button
