/*
 * Registers IMicrophone as a runtime interface with no parent interface.
 */
#include "os/kernel/net/transport/IMicrophone.h"

namespace os::kernel::net::transport {

RT_DEFINE_INTERFACE(IMicrophone, "os.kernel.net.transport::IMicrophone", b) {}

} // namespace os::kernel::net::transport
