#pragma once

namespace os::ui::control::icon {

// Registers the classes of this folder with the class registry. Called by
// os::ui::registerUiClasses().
void registerIconClasses();

} // namespace os::ui::control::icon
