/*
 * Registers ISharedObject with the runtime, declaring IEventDispatcher as in its C++ base.
 */
#include "os/kernel/net/transport/ISharedObject.h"

namespace os::kernel::net::transport {

RT_DEFINE_INTERFACE(ISharedObject, "os.kernel.net.transport::ISharedObject", b)
{
    b.implements<rt::IEventDispatcher>();
}

} // namespace os::kernel::net::transport
