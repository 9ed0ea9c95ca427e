#pragma once

namespace os::ui::security {

// Registers the session: security records, service, manager and the login form with the class registry. Called by
// os::ui::registerUiClasses().
void registerSecurityClasses();

} // namespace os::ui::security
