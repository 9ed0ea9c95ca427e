#pragma once

namespace os::ui::event {

// Registers the framework's events with the class registry. Called by
// os::ui::registerUiClasses().
void registerEventClasses();

} // namespace os::ui::event
