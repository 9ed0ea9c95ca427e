#pragma once

namespace os::ui::navigation {

// Registers navigation entries and their action with the class registry. Called by
// os::ui::registerUiClasses().
void registerNavigationClasses();

} // namespace os::ui::navigation
