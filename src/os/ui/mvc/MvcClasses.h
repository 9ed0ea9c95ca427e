#pragma once

namespace os::ui::mvc {

// Registers the application and module controllers, the theme, the view manager, its factories and the navigator with
// the class registry. Called by os::ui::registerUiClasses().
void registerMvcClasses();

} // namespace os::ui::mvc
