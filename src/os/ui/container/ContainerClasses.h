#pragma once

namespace os::ui::container {

// Registers the framework's containers with the class registry. Called by
// os::ui::registerUiClasses().
void registerContainerClasses();

} // namespace os::ui::container
