#pragma once

namespace os::ui::rpc {

// Registers services, operations, the service manager and its base factory with the class registry. Called by
// os::ui::registerUiClasses().
void registerRpcClasses();

} // namespace os::ui::rpc
