/*
 * Describes IContext to the runtime as a kind of IDataObject.
 */
#include "os/kernel/lang/IContext.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IContext, "os.kernel.lang::IContext", b)
{
    b.implements<IDataObject>();
}

} // namespace os::kernel::lang
