// The class records of this folder's interfaces.
#include "os/kernel/extension/IContactContext.h"
#include "os/kernel/extension/IExtension.h"
#include "os/kernel/extension/IExtensionContext.h"
#include "os/kernel/extension/IExtensionManager.h"
#include "os/kernel/extension/ISystemContext.h"
#include "rt/core/Class.h"

namespace os::kernel::extension {

// Only the direct parent is named here; the event dispatcher and IInitializable come in through
// the record of IExtensionContext.
RT_DEFINE_INTERFACE(IContactContext, "os.kernel.extension::IContactContext", b)
{
    b.implements<IExtensionContext>();
}

RT_DEFINE_INTERFACE(IExtension, "os.kernel.extension::IExtension", b)
{
    b.implements<rt::IEventDispatcher>();
}

// Both parents are chained on one builder and match the two virtual bases of the C++ declaration,
// so a change to either list has to be made in both.
RT_DEFINE_INTERFACE(IExtensionContext, "os.kernel.extension::IExtensionContext", b)
{
    b.implements<rt::IEventDispatcher>().implements<lang::IInitializable>();
}

RT_DEFINE_INTERFACE(IExtensionManager, "os.kernel.extension::IExtensionManager", b)
{
    b.implements<rt::IEventDispatcher>();
}

RT_DEFINE_INTERFACE(ISystemContext, "os.kernel.extension::ISystemContext", b)
{
    b.implements<IExtensionContext>();
}

} // namespace os::kernel::extension
