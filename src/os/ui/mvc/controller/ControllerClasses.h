#pragma once

namespace os::ui::mvc::controller {

// Registers the controllers with the class registry. Called by
// os::ui::registerUiClasses().
void registerControllerClasses();

} // namespace os::ui::mvc::controller
