/*
 * Describes IProxy to the runtime as a kind of rt::IEventDispatcher.
 */
#include "os/kernel/lang/IProxy.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IProxy, "os.kernel.lang::IProxy", b)
{
    b.implements<rt::IEventDispatcher>();
}

} // namespace os::kernel::lang
