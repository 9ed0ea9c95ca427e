/*
 * Registers the class record of IModule as an interface that extends IScope.
 */
#include "os/kernel/module/IModule.h"

namespace os::kernel::module {

RT_DEFINE_INTERFACE(IModule, "os.kernel.module::IModule", b)
{
    b.implements<core::IScope>();
}

} // namespace os::kernel::module
