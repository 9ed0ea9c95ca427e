#pragma once

namespace os::ui::system {

// Registers tasks and jobs with the class registry. Called by
// os::ui::registerUiClasses().
void registerSystemClasses();

} // namespace os::ui::system
