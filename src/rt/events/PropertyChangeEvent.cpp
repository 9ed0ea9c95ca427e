/*
 * Implements the event that reports a property's old and new value along with its source.
 * Listeners read the public fields directly, and the class record lists them as fields, not
 * accessor pairs. An update event comes from createUpdateEvent(), while clone() goes through the
 * CloneOf constructors, which let Event copy its own part.
 */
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
    // The argument order changes here: source comes first in this function but last in the
    // constructor. The event neither bubbles nor can be cancelled.
    return make<PropertyChangeEvent>(PROPERTY_CHANGE, false, false, PropertyChangeEventKind::UPDATE, property, oldValue,
                                     newValue, source);
}

// The cast is unchecked, so from.source must really be a PropertyChangeEvent; clone() ensures this
// by passing *this.
PropertyChangeEvent::PropertyChangeEvent(const CloneOf& from)
    : PropertyChangeEvent(from, static_cast<const PropertyChangeEvent&>(from.source))
{
}

// A field added to the class must be copied here too, or clones will silently lose it.
PropertyChangeEvent::PropertyChangeEvent(const CloneOf& from, const PropertyChangeEvent& s)
    : Event(from), kind(s.kind), property(s.property), oldValue(s.oldValue), newValue(s.newValue), source(s.source)
{
}

EventPtr PropertyChangeEvent::clone() const
{
    return make<PropertyChangeEvent>(CloneOf{*this});
}

QString PropertyChangeEvent::toString() const
{
    return formatToString(QStringLiteral("PropertyChangeEvent"),
                          {QStringLiteral("type"), QStringLiteral("kind"), QStringLiteral("property"),
                           QStringLiteral("oldValue"), QStringLiteral("newValue"), QStringLiteral("source")});
}

} // namespace rt
