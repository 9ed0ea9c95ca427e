/*
 * Registers IVariable with the runtime as a kind of IMetaValue.
 */
#include "os/kernel/lang/IVariable.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IVariable, "os.kernel.lang::IVariable", b)
{
    b.implements<IMetaValue>();
}

} // namespace os::kernel::lang
