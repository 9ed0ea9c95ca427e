/*
 * Defines the IPeerManager class record, with rt::IEventDispatcher as its parent interface.
 */
#include "os/kernel/net/IPeerManager.h"

namespace os::kernel::net {

RT_DEFINE_INTERFACE(IPeerManager, "os.kernel.net::IPeerManager", b)
{
    b.implements<rt::IEventDispatcher>();
}

} // namespace os::kernel::net
