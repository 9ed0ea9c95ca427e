/*
 * Passes the five interfaces and four concrete classes of this namespace to the class registry in
 * a single call; a type left out of the template list is not registered by it.
 */
#include "os/ui/rpc/RpcClasses.h"

#include "os/ui/rpc/IOperation.h"
#include "os/ui/rpc/IService.h"
#include "os/ui/rpc/IServiceAware.h"
#include "os/ui/rpc/IServiceFactory.h"
#include "os/ui/rpc/IServiceManager.h"
#include "os/ui/rpc/Operation.h"
#include "os/ui/rpc/Service.h"
#include "os/ui/rpc/ServiceFactory.h"
#include "os/ui/rpc/ServiceManager.h"
#include "rt/core/Class.h"

namespace os::ui::rpc {

void registerRpcClasses()
{
    rt::registerClasses<IOperation, IService, IServiceAware, IServiceFactory, IServiceManager, Operation, Service,
                        ServiceFactory, ServiceManager>();
}

} // namespace os::ui::rpc
