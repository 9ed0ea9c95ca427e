#pragma once

namespace os::ui::process {

// Registers processes, activities and their contracts with the class
// registry. Called by os::ui::registerUiClasses().
void registerProcessClasses();

} // namespace os::ui::process
