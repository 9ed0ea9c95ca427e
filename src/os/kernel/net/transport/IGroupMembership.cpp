/*
 * Registers IGroupMembership with the runtime, with IEventDispatcher as its parent interface.
 */
#include "os/kernel/net/transport/IGroupMembership.h"

namespace os::kernel::net::transport {

RT_DEFINE_INTERFACE(IGroupMembership, "os.kernel.net.transport::IGroupMembership", b)
{
    b.implements<rt::IEventDispatcher>();
}

} // namespace os::kernel::net::transport
