// The class records of this folder's interfaces.
#include "os/kernel/module/IModule.h"

#include "rt/core/Class.h"

namespace os::kernel::module {

RT_DEFINE_INTERFACE(IModule, "os.kernel.module::IModule", b)
{
    b.implements<core::IScope>();
}

} // namespace os::kernel::module
