/*
 * Keeps the effects chosen for one local notification and turns them into plain numbers.
 */
#include "os/kernel/notification/NotificationDefaults.h"

#include "rt/core/Class.h"

namespace os::kernel::notification {

RT_DEFINE_CLASS(NotificationDefaults, "os.kernel.notification::NotificationDefaults", b)
{
    b.base<rt::Object>();
}

void NotificationDefaults::addNotificationDefault(const NotificationDefaultPtr& notificationDefault)
{
    // Members are compared by pointer, and null is dropped. Adding DEFAULT_SOUND, DEFAULT_ALL and
    // DEFAULT_LIGHTS in turn gives the values 1 and -1: the lights are refused, but the sound
    // added before DEFAULT_ALL stays.
    if (notificationDefault && !containsDefaultAllItem() && !contains(notificationDefault))
        m_defaults.append(notificationDefault);
}

QList<int> NotificationDefaults::defaultValues() const
{
    QList<int> values;
    values.reserve(m_defaults.size());
    for (const NotificationDefaultPtr& member : m_defaults)
        values.append(member->value());
    return values;
}

bool NotificationDefaults::containsDefaultAllItem() const
{
    // Looks for the shared instance itself; another object with the value -1 does not count.
    return contains(NotificationDefault::DEFAULT_ALL);
}

bool NotificationDefaults::contains(const NotificationDefaultPtr& notificationDefault) const
{
    return m_defaults.contains(notificationDefault);
}

} // namespace os::kernel::notification
