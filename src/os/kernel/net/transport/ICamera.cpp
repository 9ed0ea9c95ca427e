/*
 * Registers ICamera as a runtime interface with no parent interface.
 */
#include "os/kernel/net/transport/ICamera.h"

namespace os::kernel::net::transport {

RT_DEFINE_INTERFACE(ICamera, "os.kernel.net.transport::ICamera", b) {}

} // namespace os::kernel::net::transport
