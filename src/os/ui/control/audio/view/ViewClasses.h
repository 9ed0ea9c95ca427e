#pragma once

namespace os::ui::control::audio::view {

// Registers the player bar with the class registry. Called by
// os::ui::registerUiClasses().
void registerViewClasses();

} // namespace os::ui::control::audio::view
