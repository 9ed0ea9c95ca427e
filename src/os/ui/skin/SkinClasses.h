#pragma once

namespace os::ui::skin {

// Registers the default skins with the class registry. Called by
// os::ui::registerUiClasses().
void registerSkinClasses();

} // namespace os::ui::skin
