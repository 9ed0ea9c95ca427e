#pragma once

namespace os::ui::navigation {

// Registers navigation entries, their action, and the lists, bars and view
// that show and open them with the class registry. Called by
// os::ui::registerUiClasses().
void registerNavigationClasses();

} // namespace os::ui::navigation
