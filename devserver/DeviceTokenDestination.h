#pragma once

#include "devserver/DestinationRegistry.h"

#include <QStringList>

namespace devserver {

// The destination "deviceTokenServiceRO": "saveDeviceToken" (token, two
// texts, user name) keeps the call as "token|second|third|user" and answers
// true.
class DeviceTokenDestination {
public:
    static inline const QString NAME = QStringLiteral("deviceTokenServiceRO");

    explicit DeviceTokenDestination(DestinationRegistry& destinations);

    const QStringList& tokens() const { return m_tokens; }

private:
    QStringList m_tokens;
};

} // namespace devserver
