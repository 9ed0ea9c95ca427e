/*
 * Registers the named scope interface as a kind of event dispatcher.
 */
#include "os/kernel/core/IScope.h"

namespace os::kernel::core {

RT_DEFINE_INTERFACE(IScope, "os.kernel.core::IScope", b)
{
    b.implements<rt::IEventDispatcher>();
}

} // namespace os::kernel::core
