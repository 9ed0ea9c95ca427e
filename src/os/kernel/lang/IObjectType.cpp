/*
 * Defines the runtime description of IObjectType, with IType as its parent.
 */
#include "os/kernel/lang/IObjectType.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IObjectType, "os.kernel.lang::IObjectType", b)
{
    b.implements<IType>();
}

} // namespace os::kernel::lang
