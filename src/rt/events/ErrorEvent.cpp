/*
 * Adds a text and a number to an event and registers both as properties, the number without a
 * setter, so it stays as constructed.
 */
#include "rt/events/ErrorEvent.h"

#include "rt/core/Class.h"

namespace rt {

RT_DEFINE_CLASS(ErrorEvent, "rt.events::ErrorEvent", b)
{
    b.base<Event>().property("text", &ErrorEvent::text, &ErrorEvent::setText).property("errorID", &ErrorEvent::errorID);
}

ErrorEvent::ErrorEvent(QString type, bool bubbles, bool cancelable, QString text, int errorID)
    : Event(std::move(type), bubbles, cancelable), m_text(std::move(text)), m_errorID(errorID)
{
}

EventPtr ErrorEvent::clone() const
{
    return make<ErrorEvent>(type(), bubbles(), cancelable(), m_text, m_errorID);
}

QString ErrorEvent::toString() const
{
    // The names listed must be registered ones, since formatToString reads each value through
    // readProperty.
    return formatToString(QStringLiteral("ErrorEvent"),
                          {QStringLiteral("type"), QStringLiteral("bubbles"), QStringLiteral("cancelable"),
                           QStringLiteral("eventPhase"), QStringLiteral("text"), QStringLiteral("errorID")});
}

} // namespace rt
