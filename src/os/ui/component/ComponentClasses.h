#pragma once

namespace os::ui::component {

// Registers integration components, their interfaces and actions with the
// class registry. Called by os::ui::registerUiClasses().
void registerComponentClasses();

} // namespace os::ui::component
