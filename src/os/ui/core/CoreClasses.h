#pragma once

namespace os::ui::core {

// Registers the rotation and drag-and-drop contracts with the class registry. Called by
// os::ui::registerUiClasses().
void registerCoreClasses();

} // namespace os::ui::core
