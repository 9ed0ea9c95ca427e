/*
 * Registers IConnection with the runtime as an interface that extends IEventDispatcher.
 */
#include "os/kernel/net/transport/IConnection.h"

namespace os::kernel::net::transport {

RT_DEFINE_INTERFACE(IConnection, "os.kernel.net.transport::IConnection", b)
{
    b.implements<rt::IEventDispatcher>();
}

} // namespace os::kernel::net::transport
