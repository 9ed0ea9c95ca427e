#pragma once

#include "os/kernel/notification/NotificationDefault.h"

#include <QList>

namespace os::kernel::notification {

// The default effects of one local notification, in the order they were
// added, each once. DEFAULT_ALL covers every effect: once it is a member,
// nothing more is added.
class NotificationDefaults : public rt::Object {
    RT_OBJECT
public:
    void addNotificationDefault(const NotificationDefaultPtr& notificationDefault);
    // The members' values, in the order they were added.
    QList<int> defaultValues() const;

protected:
    bool containsDefaultAllItem() const;

private:
    bool contains(const NotificationDefaultPtr& notificationDefault) const;

    QList<NotificationDefaultPtr> m_defaults;
};

using NotificationDefaultsPtr = std::shared_ptr<NotificationDefaults>;

} // namespace os::kernel::notification
