/*
 * Describes IParameter to the runtime as a kind of IMetaValue.
 */
#include "os/kernel/lang/IParameter.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IParameter, "os.kernel.lang::IParameter", b)
{
    b.implements<IMetaValue>();
}

} // namespace os::kernel::lang
