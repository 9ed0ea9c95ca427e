#include "rt/events/PropertyChangeEvent.h"

#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEventKind.h"

namespace rt {

RT_DEFINE_CLASS(PropertyChangeEvent, "rt.events::PropertyChangeEvent", b)
{
    b.base<Event>()
        .field("kind", &PropertyChangeEvent::kind)
        .field("property", &PropertyChangeEvent::property)
        .field("oldValue", &PropertyChangeEvent::oldValue)
        .field("newValue", &PropertyChangeEvent::newValue)
        .field("source", &PropertyChangeEvent::source);
}

PropertyChangeEvent::PropertyChangeEvent(QString type, bool bubbles, bool cancelable, QString kind, Value property,
                                         Value oldValue, Value newValue, Value source)
    : Event(std::move(type), bubbles, cancelable),
      kind(std::move(kind)),
      property(std::move(property)),
      oldValue(std::move(oldValue)),
      newValue(std::move(newValue)),
      source(std::move(source))
{
}

std::shared_ptr<PropertyChangeEvent> PropertyChangeEvent::createUpdateEvent(const Value& source, const Value& property,
                                                                            const Value& oldValue,
                                                                            const Value& newValue)
{
    return make<PropertyChangeEvent>(PROPERTY_CHANGE, false, false, PropertyChangeEventKind::UPDATE, property, oldValue,
                                     newValue, source);
}

EventPtr PropertyChangeEvent::clone() const
{
    return make<PropertyChangeEvent>(type(), bubbles(), cancelable(), kind, property, oldValue, newValue, source);
}

QString PropertyChangeEvent::toString() const
{
    return formatToString(QStringLiteral("PropertyChangeEvent"),
                          {QStringLiteral("type"), QStringLiteral("kind"), QStringLiteral("property"),
                           QStringLiteral("oldValue"), QStringLiteral("newValue"), QStringLiteral("source")});
}

} // namespace rt
