#pragma once

namespace os::ui::query {

// Registers queries and the query action with the class registry. Called by
// os::ui::registerUiClasses().
void registerQueryClasses();

} // namespace os::ui::query
