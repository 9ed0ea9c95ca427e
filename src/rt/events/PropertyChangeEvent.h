#pragma once

#include "rt/events/Event.h"

namespace rt {

// The generic change notification of bindable properties. It is a type of
// its own: the kernel's typed change events do not derive from it.
class PropertyChangeEvent : public Event {
    RT_OBJECT
public:
    static inline const QString PROPERTY_CHANGE = QStringLiteral("propertyChange");

    explicit PropertyChangeEvent(QString type = PROPERTY_CHANGE, bool bubbles = false, bool cancelable = false,
                                 QString kind = {}, Value property = Value::null(), Value oldValue = Value::null(),
                                 Value newValue = Value::null(), Value source = Value::null());

    // A "propertyChange" event of the update kind.
    static std::shared_ptr<PropertyChangeEvent> createUpdateEvent(const Value& source, const Value& property,
                                                                  const Value& oldValue, const Value& newValue);

    // The clone of `from` (a PropertyChangeEvent): its type, flags and fields.
    explicit PropertyChangeEvent(const CloneOf& from);

    EventPtr clone() const override;
    QString toString() const override;

    // "update", "delete" or null.
    QString kind;
    Value property;
    Value oldValue;
    Value newValue;
    Value source;

private:
    PropertyChangeEvent(const CloneOf& from, const PropertyChangeEvent& source);
};

using PropertyChangeEventPtr = std::shared_ptr<PropertyChangeEvent>;

} // namespace rt
