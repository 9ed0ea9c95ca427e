/*
 * An event that adds two texts, code and level, to the plain Event. The constructor moves them in,
 * and copy and printed form both include them.
 */
#include "rt/events/StatusEvent.h"

#include "rt/core/Class.h"

namespace rt {

RT_DEFINE_CLASS(StatusEvent, "rt.events::StatusEvent", b)
{
    // Registered accessors let code that walks a class's properties, as the JSON writer does,
    // reach both texts by name.
    b.base<Event>()
        .property("code", &StatusEvent::code, &StatusEvent::setCode)
        .property("level", &StatusEvent::level, &StatusEvent::setLevel);
}

StatusEvent::StatusEvent(QString type, bool bubbles, bool cancelable, QString code, QString level)
    : Event(std::move(type), bubbles, cancelable), m_code(std::move(code)), m_level(std::move(level))
{
}

EventPtr StatusEvent::clone() const
{
    // Without both texts here, a copy would carry empty ones.
    return make<StatusEvent>(type(), bubbles(), cancelable(), m_code, m_level);
}

QString StatusEvent::toString() const
{
    return formatToString(QStringLiteral("StatusEvent"),
                          {QStringLiteral("type"), QStringLiteral("bubbles"), QStringLiteral("cancelable"),
                           QStringLiteral("eventPhase"), QStringLiteral("code"), QStringLiteral("level")});
}

} // namespace rt
