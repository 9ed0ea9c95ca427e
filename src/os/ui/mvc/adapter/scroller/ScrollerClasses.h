#pragma once

namespace os::ui::mvc::adapter::scroller {

// Registers the scroller adapter and its refresh indicator with the class
// registry. Called by os::ui::registerUiClasses().
void registerScrollerClasses();

} // namespace os::ui::mvc::adapter::scroller
