/*
 * Gives the stream interface its runtime class record, with the event dispatcher as its parent
 * interface.
 */
#include "os/kernel/net/transport/IStream.h"

namespace os::kernel::net::transport {

RT_DEFINE_INTERFACE(IStream, "os.kernel.net.transport::IStream", b)
{
    b.implements<rt::IEventDispatcher>();
}

} // namespace os::kernel::net::transport
