#pragma once

namespace os::ui::report {

// Registers reports with the class registry. Called by
// os::ui::registerUiClasses().
void registerReportClasses();

} // namespace os::ui::report
