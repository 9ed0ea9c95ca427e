/*
 * Defines the runtime description of ICollectionType, with IType as its parent.
 */
#include "os/kernel/lang/ICollectionType.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(ICollectionType, "os.kernel.lang::ICollectionType", b)
{
    b.implements<IType>();
}

} // namespace os::kernel::lang
