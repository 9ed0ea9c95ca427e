/*
 * Describes IDataObject to the runtime with its three parents, in the order of the C++ bases.
 */
#include "os/kernel/lang/IDataObject.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IDataObject, "os.kernel.lang::IDataObject", b)
{
    b.implements<IHierarchicalObject>().implements<data::IDataAware>().implements<IContextAware>();
}

} // namespace os::kernel::lang
