// The class records of this folder's interfaces.
#include "os/kernel/system/IProcessManager.h"

#include "rt/core/Class.h"

namespace os::kernel::system {

RT_DEFINE_INTERFACE(IProcessManager, "os.kernel.system::IProcessManager", b)
{
    b.implements<rt::IEventDispatcher>();
}

} // namespace os::kernel::system
