/*
 * Registers IPeerTransport as a runtime interface with no parent interface.
 */
#include "os/kernel/net/transport/IPeerTransport.h"

namespace os::kernel::net::transport {

RT_DEFINE_INTERFACE(IPeerTransport, "os.kernel.net.transport::IPeerTransport", b) {}

} // namespace os::kernel::net::transport
