#pragma once

#include "os/kernel/event/DataEvent.h"

namespace os::kernel::notification {

// A message from the push channel (type "notification", data = the message)
// or another event of the notifier that the platform side names.
class NotificationEvent : public event::DataEvent {
    RT_OBJECT
public:
    static inline const QString NOTIFICATION = QStringLiteral("notification");

    explicit NotificationEvent(QString type, rt::Value data = rt::Value::null(), rt::Value context = rt::Value::null(),
                               bool bubbles = false, bool cancelable = false);
    ~NotificationEvent() override;

    rt::EventPtr clone() const override;
    QString toString() const override;
};

using NotificationEventPtr = std::shared_ptr<NotificationEvent>;

} // namespace os::kernel::notification
