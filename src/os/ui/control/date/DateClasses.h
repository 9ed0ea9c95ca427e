#pragma once

namespace os::ui::control::date {

// Registers the date field's desktop skin with the class registry. Called by
// os::ui::registerUiClasses().
void registerDateClasses();

} // namespace os::ui::control::date
