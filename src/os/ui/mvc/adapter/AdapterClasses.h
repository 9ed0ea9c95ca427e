#pragma once

namespace os::ui::mvc::adapter {

// Registers the controllers' adapters with the class registry. Called by
// os::ui::registerUiClasses().
void registerAdapterClasses();

} // namespace os::ui::mvc::adapter
