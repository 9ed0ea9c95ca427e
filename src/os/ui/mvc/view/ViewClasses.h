#pragma once

namespace os::ui::mvc::view {

// Registers the framework's components, their contracts and the forwarding table's users with the class registry.
// Called by os::ui::registerUiClasses().
void registerViewClasses();

} // namespace os::ui::mvc::view
