/*
 * Describes IProperty to the runtime as a kind of IMetaValue.
 */
#include "os/kernel/lang/IProperty.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IProperty, "os.kernel.lang::IProperty", b)
{
    b.implements<IMetaValue>();
}

} // namespace os::kernel::lang
