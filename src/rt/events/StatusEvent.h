#pragma once

#include "rt/events/Event.h"

namespace rt {

// A status report of a connection or a native service: a code and a level.
class StatusEvent : public Event {
    RT_OBJECT
public:
    static inline const QString STATUS = QStringLiteral("status");

    explicit StatusEvent(QString type = STATUS, bool bubbles = false, bool cancelable = false, QString code = {},
                         QString level = {});

    const QString& code() const { return m_code; }
    void setCode(const QString& code) { m_code = code; }
    const QString& level() const { return m_level; }
    void setLevel(const QString& level) { m_level = level; }

    EventPtr clone() const override;
    QString toString() const override;

private:
    QString m_code;
    QString m_level;
};

} // namespace rt
