#pragma once

namespace os::ui::graphic {

// Registers the graphic editor's contracts with the class registry. Called by
// os::ui::registerUiClasses().
void registerGraphicClasses();

} // namespace os::ui::graphic
