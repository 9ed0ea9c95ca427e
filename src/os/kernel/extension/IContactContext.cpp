/*
 * Registers the contact context's runtime class record, with IExtensionContext as parent.
 */
#include "os/kernel/extension/IContactContext.h"

namespace os::kernel::extension {

RT_DEFINE_INTERFACE(IContactContext, "os.kernel.extension::IContactContext", b)
{
    b.implements<IExtensionContext>();
}

} // namespace os::kernel::extension
