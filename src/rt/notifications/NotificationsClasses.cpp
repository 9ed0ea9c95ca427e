/*
 * Registers the notifier and its event with the runtime's class registry in one call.
 */
#include "rt/notifications/NotificationsClasses.h"

#include "rt/core/Class.h"
#include "rt/notifications/RemoteNotificationEvent.h"
#include "rt/notifications/RemoteNotifier.h"

namespace rt {

void registerNotificationsClasses()
{
    registerClasses<RemoteNotifier, RemoteNotificationEvent>();
}

} // namespace rt
