#pragma once

#include "rt/events/Event.h"

namespace rt {

// What a RemoteNotifier announces: "token" with the device token the push
// service gave, "notification" with the push's payload as `data`.
class RemoteNotificationEvent : public Event {
    RT_OBJECT
public:
    static inline const QString TOKEN = QStringLiteral("token");
    static inline const QString NOTIFICATION = QStringLiteral("notification");

    explicit RemoteNotificationEvent(QString type = NOTIFICATION, bool bubbles = false, bool cancelable = false,
                                     Value data = Value(), QString tokenId = {});

    const Value& data() const { return m_data; }
    void setData(const Value& data) { m_data = data; }
    const QString& tokenId() const { return m_tokenId; }
    void setTokenId(const QString& tokenId) { m_tokenId = tokenId; }

    EventPtr clone() const override;
    QString toString() const override;

private:
    Value m_data;
    QString m_tokenId;
};

using RemoteNotificationEventPtr = std::shared_ptr<RemoteNotificationEvent>;

} // namespace rt
