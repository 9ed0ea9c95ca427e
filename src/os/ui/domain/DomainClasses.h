#pragma once

namespace os::ui::domain {

// Registers records addressed by a Uri with the class registry. Called by
// os::ui::registerUiClasses().
void registerDomainClasses();

} // namespace os::ui::domain
