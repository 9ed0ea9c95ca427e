/*
 * Carries a value along with an event and registers it as a property beside those of Event.
 */
#include "rt/events/DataEvent.h"

#include "rt/core/Class.h"

namespace rt {

RT_DEFINE_CLASS(DataEvent, "rt.events::DataEvent", b)
{
    b.base<Event>().property("data", &DataEvent::data, &DataEvent::setData);
}

DataEvent::DataEvent(QString type, bool bubbles, bool cancelable, Value data)
    : Event(std::move(type), bubbles, cancelable), m_data(std::move(data))
{
}

EventPtr DataEvent::clone() const
{
    // Passes on every constructor argument; one left out would be lost when a dispatcher sends a
    // clone of an event already dispatched.
    return make<DataEvent>(type(), bubbles(), cancelable(), m_data);
}

QString DataEvent::toString() const
{
    return formatToString(QStringLiteral("DataEvent"),
                          {QStringLiteral("type"), QStringLiteral("bubbles"), QStringLiteral("cancelable"),
                           QStringLiteral("eventPhase"), QStringLiteral("data")});
}

} // namespace rt
