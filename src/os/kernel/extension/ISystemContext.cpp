/*
 * Registers the system context's runtime class record, with IExtensionContext as parent.
 */
#include "os/kernel/extension/ISystemContext.h"

namespace os::kernel::extension {

RT_DEFINE_INTERFACE(ISystemContext, "os.kernel.extension::ISystemContext", b)
{
    b.implements<IExtensionContext>();
}

} // namespace os::kernel::extension
