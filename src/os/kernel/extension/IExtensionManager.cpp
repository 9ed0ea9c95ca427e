/*
 * Registers the extension manager's runtime class record, with the event dispatcher as parent.
 */
#include "os/kernel/extension/IExtensionManager.h"

namespace os::kernel::extension {

RT_DEFINE_INTERFACE(IExtensionManager, "os.kernel.extension::IExtensionManager", b)
{
    b.implements<rt::IEventDispatcher>();
}

} // namespace os::kernel::extension
