/*
 * Enters the four classes that answer service calls inside the process into the class registry
 * with a single call.
 */
#include "os/ui/rpc/local/LocalClasses.h"

#include "os/ui/rpc/local/LocalOperation.h"
#include "os/ui/rpc/local/LocalService.h"
#include "os/ui/rpc/local/LocalServiceFactory.h"
#include "os/ui/rpc/local/LocalServiceObject.h"
#include "rt/core/Class.h"

namespace os::ui::rpc::local {

void registerLocalClasses()
{
    rt::registerClasses<LocalOperation, LocalService, LocalServiceFactory, LocalServiceObject>();
}

} // namespace os::ui::rpc::local
