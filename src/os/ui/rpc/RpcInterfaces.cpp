// The class records of this folder's interfaces.
#include "os/ui/rpc/IOperation.h"
#include "os/ui/rpc/IService.h"
#include "os/ui/rpc/IServiceAware.h"
#include "os/ui/rpc/IServiceFactory.h"
#include "os/ui/rpc/IServiceManager.h"
#include "rt/core/Class.h"

namespace os::ui::rpc {

// The parent given in the body is what ties IOperation to IAction in its class record.
RT_DEFINE_INTERFACE(IOperation, "os.ui.rpc::IOperation", b)
{
    b.implements<kernel::action::IAction>();
}

RT_DEFINE_INTERFACE(IService, "os.ui.rpc::IService", b)
{
    b.implements<kernel::lang::IAsyncObject>();
}

// No parent is declared, so the body stays empty; the definition is still needed to give the
// interface its registered name.
RT_DEFINE_INTERFACE(IServiceAware, "os.ui.rpc::IServiceAware", b) {}

RT_DEFINE_INTERFACE(IServiceFactory, "os.ui.rpc::IServiceFactory", b)
{
    b.implements<kernel::lang::IFactory>();
}

RT_DEFINE_INTERFACE(IServiceManager, "os.ui.rpc::IServiceManager", b) {}

} // namespace os::ui::rpc
