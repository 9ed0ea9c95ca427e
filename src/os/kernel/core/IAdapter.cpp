/*
 * Builds the runtime class record of IAdapter, with owner awareness and event dispatching as
 * parents.
 */
#include "os/kernel/core/IAdapter.h"

namespace os::kernel::core {

RT_DEFINE_INTERFACE(IAdapter, "os.kernel.core::IAdapter", b)
{
    b.implements<lang::IOwnerAware>().implements<rt::IEventDispatcher>();
}

} // namespace os::kernel::core
