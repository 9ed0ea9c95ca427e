#pragma once

namespace os::ui::olap {

// Registers the cube and its dimensions, levels and measures with the class
// registry. Called by os::ui::registerUiClasses().
void registerOlapClasses();

} // namespace os::ui::olap
