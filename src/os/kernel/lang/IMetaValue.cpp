/*
 * Describes IMetaValue to the runtime as a kind of IDataObject.
 */
#include "os/kernel/lang/IMetaValue.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IMetaValue, "os.kernel.lang::IMetaValue", b)
{
    b.implements<IDataObject>();
}

} // namespace os::kernel::lang
