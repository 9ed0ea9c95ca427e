// The class records of this folder's interfaces.
#include "os/kernel/notification/INotificationManager.h"
#include "os/kernel/notification/INotifier.h"

#include "rt/core/Class.h"

namespace os::kernel::notification {

// Defines the runtime class records of the notification manager and the notifier, both with the
// event dispatcher as parent interface.
RT_DEFINE_INTERFACE(INotificationManager, "os.kernel.notification::INotificationManager", b)
{
    b.implements<rt::IEventDispatcher>();
}

RT_DEFINE_INTERFACE(INotifier, "os.kernel.notification::INotifier", b)
{
    b.implements<rt::IEventDispatcher>();
}

} // namespace os::kernel::notification
