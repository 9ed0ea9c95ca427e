/*
 * An event without data of its own: the type text alone tells a tick from the end of the count, so
 * a copy needs just the three Event arguments.
 */
#include "rt/events/TimerEvent.h"

#include "rt/core/Class.h"

namespace rt {

RT_DEFINE_CLASS(TimerEvent, "rt.events::TimerEvent", b)
{
    b.base<Event>();
}

TimerEvent::TimerEvent(QString type, bool bubbles, bool cancelable) : Event(std::move(type), bubbles, cancelable) {}

EventPtr TimerEvent::clone() const
{
    return make<TimerEvent>(type(), bubbles(), cancelable());
}

QString TimerEvent::toString() const
{
    return formatToString(QStringLiteral("TimerEvent"), {QStringLiteral("type"), QStringLiteral("bubbles"),
                                                         QStringLiteral("cancelable"), QStringLiteral("eventPhase")});
}

} // namespace rt
