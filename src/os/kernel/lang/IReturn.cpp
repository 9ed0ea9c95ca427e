/*
 * Describes IReturn to the runtime as a kind of IMetaValue.
 */
#include "os/kernel/lang/IReturn.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IReturn, "os.kernel.lang::IReturn", b)
{
    b.implements<IMetaValue>();
}

} // namespace os::kernel::lang
