/*
 * Defines the IPeer class record, with rt::IEventDispatcher as its parent interface.
 */
#include "os/kernel/net/IPeer.h"

namespace os::kernel::net {

RT_DEFINE_INTERFACE(IPeer, "os.kernel.net::IPeer", b)
{
    b.implements<rt::IEventDispatcher>();
}

} // namespace os::kernel::net
