#pragma once

namespace os::ui::persistence::meta::service {

// Registers the database-metadata proxy with the class registry. Called by
// os::ui::registerUiClasses().
void registerServiceClasses();

} // namespace os::ui::persistence::meta::service
