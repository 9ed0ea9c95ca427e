/*
 * Enters the three classes that answer service calls through the server into the class registry
 * with a single call.
 */
#include "os/ui/rpc/remoting/RemotingClasses.h"

#include "os/ui/rpc/remoting/RemoteOperation.h"
#include "os/ui/rpc/remoting/RemoteService.h"
#include "os/ui/rpc/remoting/RemoteServiceFactory.h"
#include "rt/core/Class.h"

namespace os::ui::rpc::remoting {

void registerRemotingClasses()
{
    rt::registerClasses<RemoteOperation, RemoteService, RemoteServiceFactory>();
}

} // namespace os::ui::rpc::remoting
