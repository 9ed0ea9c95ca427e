// The class records of this folder's interfaces.
#include "os/kernel/net/INetworkManager.h"
#include "os/kernel/net/IPeer.h"
#include "os/kernel/net/IPeerGroup.h"
#include "os/kernel/net/IPeerManager.h"
#include "rt/core/Class.h"

namespace os::kernel::net {

// The four records name rt::IEventDispatcher to match the virtual base in the C++ declarations. An
// interface given another base there needs a matching implements entry here, as the record is not
// derived from the C++ inheritance.
RT_DEFINE_INTERFACE(INetworkManager, "os.kernel.net::INetworkManager", b)
{
    b.implements<rt::IEventDispatcher>();
}

RT_DEFINE_INTERFACE(IPeer, "os.kernel.net::IPeer", b)
{
    b.implements<rt::IEventDispatcher>();
}

RT_DEFINE_INTERFACE(IPeerGroup, "os.kernel.net::IPeerGroup", b)
{
    b.implements<rt::IEventDispatcher>();
}

RT_DEFINE_INTERFACE(IPeerManager, "os.kernel.net::IPeerManager", b)
{
    b.implements<rt::IEventDispatcher>();
}

} // namespace os::kernel::net
