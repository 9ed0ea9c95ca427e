/*
 * Describes the kernel's ICloneable to the runtime as an extension of rt::ICloneable.
 */
#include "os/kernel/lang/ICloneable.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(ICloneable, "os.kernel.lang::ICloneable", b)
{
    b.implements<rt::ICloneable>();
}

} // namespace os::kernel::lang
