#pragma once

namespace os::ui::action {

// Registers the user-interface layer's actions with the class registry.
// Called by os::ui::registerUiClasses().
void registerActionClasses();

} // namespace os::ui::action
