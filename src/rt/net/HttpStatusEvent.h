/*
 * Declares an event whose status, address and headers are given to the constructor and have no
 * setters, so a listener that needs other values makes a new event.
 */
#pragma once

#include "rt/events/Event.h"

#include <QByteArray>
#include <QList>

#include <utility>

namespace rt {

// The HTTP status of a response, before its "complete" or "ioError".
class HttpStatusEvent : public Event {
    RT_OBJECT
public:
    static inline const QString HTTP_STATUS = QStringLiteral("httpStatus");

    using Headers = QList<std::pair<QByteArray, QByteArray>>;

    explicit HttpStatusEvent(QString type = HTTP_STATUS, bool bubbles = false, bool cancelable = false, int status = 0,
                             QString responseURL = {}, Headers responseHeaders = {});

    int status() const { return m_status; }
    const QString& responseURL() const { return m_responseURL; }
    // Returns a reference into the event, so a caller that outlives the event must copy the list.
    const Headers& responseHeaders() const { return m_responseHeaders; }

    EventPtr clone() const override;
    QString toString() const override;

private:
    int m_status;
    QString m_responseURL;
    Headers m_responseHeaders;
};

} // namespace rt
