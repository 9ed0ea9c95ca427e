/*
 * Defines the runtime description of IAttribute, with IType as parent, like its C++ base.
 */
#include "os/kernel/lang/IAttribute.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IAttribute, "os.kernel.lang::IAttribute", b)
{
    b.implements<IType>();
}

} // namespace os::kernel::lang
