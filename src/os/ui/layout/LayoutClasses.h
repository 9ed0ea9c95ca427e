#pragma once

namespace os::ui::layout {

// Registers geometry and layouts by name with the class registry. Called by
// os::ui::registerUiClasses().
void registerLayoutClasses();

} // namespace os::ui::layout
