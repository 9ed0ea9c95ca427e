#include "os/ui/APNS/APNSClasses.h"

#include "os/ui/APNS/APNSController.h"
#include "os/ui/APNS/APNSService.h"
#include "rt/core/Class.h"
#include "rt/notifications/NotificationsClasses.h"

namespace os::ui::APNS {

void registerAPNSClasses()
{
    // The platform's notifier and its events.
    rt::registerNotificationsClasses();
    rt::registerClasses<APNSService, APNSController>();
}

} // namespace os::ui::APNS
