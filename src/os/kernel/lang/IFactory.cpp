/*
 * Describes the kernel's IFactory to the runtime as an extension of rt::IFactory.
 */
#include "os/kernel/lang/IFactory.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IFactory, "os.kernel.lang::IFactory", b)
{
    b.implements<rt::IFactory>();
}

} // namespace os::kernel::lang
