/*
 * Implements an event that carries two byte counts on top of Event. The class record exposes both
 * through their getters and setters, and clone() and toString() read the same two fields.
 */
#include "rt/events/ProgressEvent.h"

#include "rt/core/Class.h"

namespace rt {

RT_DEFINE_CLASS(ProgressEvent, "rt.events::ProgressEvent", b)
{
    b.base<Event>()
        .property("bytesLoaded", &ProgressEvent::bytesLoaded, &ProgressEvent::setBytesLoaded)
        .property("bytesTotal", &ProgressEvent::bytesTotal, &ProgressEvent::setBytesTotal);
}

ProgressEvent::ProgressEvent(QString type, bool bubbles, bool cancelable, std::uint32_t bytesLoaded,
                             std::uint32_t bytesTotal)
    : Event(std::move(type), bubbles, cancelable), m_bytesLoaded(bytesLoaded), m_bytesTotal(bytesTotal)
{
}

EventPtr ProgressEvent::clone() const
{
    // Takes the counts as they are now, so values changed by a setter after construction reach the
    // clone, and later changes to either event leave the other alone.
    return make<ProgressEvent>(type(), bubbles(), cancelable(), m_bytesLoaded, m_bytesTotal);
}

QString ProgressEvent::toString() const
{
    return formatToString(QStringLiteral("ProgressEvent"),
                          {QStringLiteral("type"), QStringLiteral("bubbles"), QStringLiteral("cancelable"),
                           QStringLiteral("eventPhase"), QStringLiteral("bytesLoaded"), QStringLiteral("bytesTotal")});
}

} // namespace rt
