/*
 * Defines the INetworkManager class record, with rt::IEventDispatcher as its parent interface.
 */
#include "os/kernel/net/INetworkManager.h"

namespace os::kernel::net {

RT_DEFINE_INTERFACE(INetworkManager, "os.kernel.net::INetworkManager", b)
{
    b.implements<rt::IEventDispatcher>();
}

} // namespace os::kernel::net
