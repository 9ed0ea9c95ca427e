/*
 * Registers the editor interface with both parents, host awareness and event dispatch.
 */
#include "os/kernel/core/IEditor.h"

namespace os::kernel::core {

RT_DEFINE_INTERFACE(IEditor, "os.kernel.core::IEditor", b)
{
    b.implements<lang::IHostAware>().implements<rt::IEventDispatcher>();
}

} // namespace os::kernel::core
