/*
 * Registers IRemoteCallReceiver as a runtime interface with no parent interface.
 */
#include "os/kernel/net/transport/IRemoteCallReceiver.h"

namespace os::kernel::net::transport {

RT_DEFINE_INTERFACE(IRemoteCallReceiver, "os.kernel.net.transport::IRemoteCallReceiver", b) {}

} // namespace os::kernel::net::transport
