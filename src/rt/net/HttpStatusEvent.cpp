/*
 * Builds, copies and prints an event that carries a numeric status, a response address and header
 * pairs, fixed at construction.
 */
#include "rt/net/HttpStatusEvent.h"

#include "rt/core/Class.h"

namespace rt {

RT_DEFINE_CLASS(HttpStatusEvent, "rt.net::HttpStatusEvent", b)
{
    // The headers are not registered as a property here, and toString() leaves them out as well.
    b.base<Event>().property("status", &HttpStatusEvent::status).property("responseURL", &HttpStatusEvent::responseURL);
}

HttpStatusEvent::HttpStatusEvent(QString type, bool bubbles, bool cancelable, int status, QString responseURL,
                                 Headers responseHeaders)
    : Event(std::move(type), bubbles, cancelable),
      m_status(status),
      m_responseURL(std::move(responseURL)),
      m_responseHeaders(std::move(responseHeaders))
{
}

EventPtr HttpStatusEvent::clone() const
{
    // Passes on each constructor argument, so a field added to the class must be added here too,
    // or clones lose it.
    return make<HttpStatusEvent>(type(), bubbles(), cancelable(), m_status, m_responseURL, m_responseHeaders);
}

QString HttpStatusEvent::toString() const
{
    return formatToString(QStringLiteral("HttpStatusEvent"),
                          {QStringLiteral("type"), QStringLiteral("bubbles"), QStringLiteral("cancelable"),
                           QStringLiteral("eventPhase"), QStringLiteral("status"), QStringLiteral("responseURL")});
}

} // namespace rt
