#pragma once

namespace os::ui::rpc::local {

// Registers services answered by local objects with the class registry. Called by
// os::ui::registerUiClasses().
void registerLocalClasses();

} // namespace os::ui::rpc::local
