#pragma once

namespace os::ui::application {

// Registers the application model and the application element with the class registry. Called by
// os::ui::registerUiClasses().
void registerApplicationClasses();

} // namespace os::ui::application
