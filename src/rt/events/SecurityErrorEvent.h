#pragma once

#include "rt/events/ErrorEvent.h"

namespace rt {

// An operation refused for security reasons (a load from a forbidden address).
class SecurityErrorEvent : public ErrorEvent {
    RT_OBJECT
public:
    static inline const QString SECURITY_ERROR = QStringLiteral("securityError");

    explicit SecurityErrorEvent(QString type = SECURITY_ERROR, bool bubbles = false, bool cancelable = false,
                                QString text = {}, int errorID = 0);

    EventPtr clone() const override;
    QString toString() const override;
};

} // namespace rt
