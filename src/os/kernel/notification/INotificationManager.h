/*
 * Declares the contract for holding one push notifier, with making one kept apart from reading or
 * replacing the one held.
 */
#pragma once

#include "os/kernel/notification/INotifier.h"

namespace os::kernel::notification {

// Owner of the process's push notifier.
class INotificationManager : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    virtual INotifierPtr createNotifier() = 0;
    // NotificationManager answers this by calling createNotifier() while it holds none.
    virtual INotifierPtr notifier() = 0;
    virtual void setNotifier(const INotifierPtr& notifier) = 0;
};

using INotificationManagerPtr = std::shared_ptr<INotificationManager>;

} // namespace os::kernel::notification
