#pragma once

namespace os::ui::rpc::remoting {

// Registers services answered by the application server with the class registry. Called by
// os::ui::registerUiClasses().
void registerRemotingClasses();

} // namespace os::ui::rpc::remoting
