// The class records of this folder's interfaces.
#include "os/kernel/net/transport/ICamera.h"
#include "os/kernel/net/transport/IConnection.h"
#include "os/kernel/net/transport/IGroupMembership.h"
#include "os/kernel/net/transport/IMicrophone.h"
#include "os/kernel/net/transport/IPeerTransport.h"
#include "os/kernel/net/transport/IRemoteCallReceiver.h"
#include "os/kernel/net/transport/ISharedObject.h"
#include "os/kernel/net/transport/IStream.h"
#include "rt/core/Class.h"

namespace os::kernel::net::transport {

// Defines the runtime class records by which these transport interfaces are known under their
// qualified names. Connection, group membership, shared object and stream also name the event
// dispatcher as a parent interface. Camera, microphone, peer transport and call receiver have
// empty bodies, as they declare no parent here.
RT_DEFINE_INTERFACE(ICamera, "os.kernel.net.transport::ICamera", b) {}

RT_DEFINE_INTERFACE(IConnection, "os.kernel.net.transport::IConnection", b)
{
    b.implements<rt::IEventDispatcher>();
}

RT_DEFINE_INTERFACE(IGroupMembership, "os.kernel.net.transport::IGroupMembership", b)
{
    b.implements<rt::IEventDispatcher>();
}

RT_DEFINE_INTERFACE(IMicrophone, "os.kernel.net.transport::IMicrophone", b) {}

RT_DEFINE_INTERFACE(IPeerTransport, "os.kernel.net.transport::IPeerTransport", b) {}

RT_DEFINE_INTERFACE(IRemoteCallReceiver, "os.kernel.net.transport::IRemoteCallReceiver", b) {}

RT_DEFINE_INTERFACE(ISharedObject, "os.kernel.net.transport::ISharedObject", b)
{
    b.implements<rt::IEventDispatcher>();
}

RT_DEFINE_INTERFACE(IStream, "os.kernel.net.transport::IStream", b)
{
    // The C++ base list in IStream.h states the same parent separately, so a change to one has to
    // be made in the other.
    b.implements<rt::IEventDispatcher>();
}

} // namespace os::kernel::net::transport
