/*
 * Describes IHierarchicalObject to the runtime as a kind of IValueObject, like its C++ base.
 */
#include "os/kernel/lang/IHierarchicalObject.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IHierarchicalObject, "os.kernel.lang::IHierarchicalObject", b)
{
    b.implements<IValueObject>();
}

} // namespace os::kernel::lang
