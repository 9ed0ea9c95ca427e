#pragma once

#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "os/kernel/notification/INotificationManager.h"

namespace os::kernel::notification {

// Hands out the push notifier of the operating system the program runs on,
// made by the application context's "notificationFactory" under the
// operating-system text. Where the factory names none (every system but
// Android and iOS), there is no notifier, and each read asks again.
class NotificationManager : public event::OnDemandEventDispatcher, public virtual INotificationManager {
    RT_OBJECT
public:
    static std::shared_ptr<NotificationManager> getInstance();

    // A new notifier at every call; null where none is configured. A class
    // that does not resolve raises ClassNotFoundError.
    INotifierPtr createNotifier() override;
    // Made on first read and kept once there is one.
    INotifierPtr notifier() override;
    // Replaces the notifier, nothing more.
    void setNotifier(const INotifierPtr& notifier) override { m_notifier = notifier; }

private:
    INotifierPtr m_notifier;
};

using NotificationManagerPtr = std::shared_ptr<NotificationManager>;

} // namespace os::kernel::notification
