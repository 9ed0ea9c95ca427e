/*
 * Defines the IPeerGroup class record, with rt::IEventDispatcher as its parent interface.
 */
#include "os/kernel/net/IPeerGroup.h"

namespace os::kernel::net {

RT_DEFINE_INTERFACE(IPeerGroup, "os.kernel.net::IPeerGroup", b)
{
    b.implements<rt::IEventDispatcher>();
}

} // namespace os::kernel::net
