/*
 * Registers the application interface by name, as a kind of module.
 */
#include "os/kernel/core/IApplication.h"

namespace os::kernel::core {

RT_DEFINE_INTERFACE(IApplication, "os.kernel.core::IApplication", b)
{
    b.implements<module::IModule>();
}

} // namespace os::kernel::core
