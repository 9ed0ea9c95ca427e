/*
 * Describes IMetaObject to the runtime as a kind of IMetaValue.
 */
#include "os/kernel/lang/IMetaObject.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IMetaObject, "os.kernel.lang::IMetaObject", b)
{
    b.implements<IMetaValue>();
}

} // namespace os::kernel::lang
