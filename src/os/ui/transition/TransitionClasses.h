#pragma once

namespace os::ui::transition {

// Registers view transitions with the class registry. Called by
// os::ui::registerUiClasses().
void registerTransitionClasses();

} // namespace os::ui::transition
