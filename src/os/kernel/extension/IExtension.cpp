/*
 * Registers the extension interface's runtime class record as an event dispatcher.
 */
#include "os/kernel/extension/IExtension.h"

namespace os::kernel::extension {

RT_DEFINE_INTERFACE(IExtension, "os.kernel.extension::IExtension", b)
{
    b.implements<rt::IEventDispatcher>();
}

} // namespace os::kernel::extension
