/*
 * Gives the notification manager interface its runtime class record, with the event dispatcher as
 * parent interface.
 */
#include "os/kernel/notification/INotificationManager.h"

#include "rt/core/Class.h"

namespace os::kernel::notification {

RT_DEFINE_INTERFACE(INotificationManager, "os.kernel.notification::INotificationManager", b)
{
    b.implements<rt::IEventDispatcher>();
}

} // namespace os::kernel::notification
