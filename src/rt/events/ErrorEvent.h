#pragma once

#include "rt/events/Event.h"

namespace rt {

// An asynchronous failure reported as an event: a text and an error number.
class ErrorEvent : public Event {
    RT_OBJECT
public:
    static inline const QString ERROR = QStringLiteral("error");

    explicit ErrorEvent(QString type = ERROR, bool bubbles = false, bool cancelable = false, QString text = {},
                        int errorID = 0);

    const QString& text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }
    int errorID() const { return m_errorID; }

    EventPtr clone() const override;
    QString toString() const override;

private:
    QString m_text;
    int m_errorID;
};

} // namespace rt
