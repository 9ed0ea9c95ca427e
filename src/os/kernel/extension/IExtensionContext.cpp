/*
 * Registers the extension context's runtime class record as both event dispatcher and
 * initializable.
 */
#include "os/kernel/extension/IExtensionContext.h"

namespace os::kernel::extension {

RT_DEFINE_INTERFACE(IExtensionContext, "os.kernel.extension::IExtensionContext", b)
{
    b.implements<rt::IEventDispatcher>().implements<lang::IInitializable>();
}

} // namespace os::kernel::extension
