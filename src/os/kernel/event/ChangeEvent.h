#pragma once

#include "rt/events/Event.h"

namespace os::kernel::event {

// The kernel's change notification: an owner announces a new value of one of
// its properties with an event named after the property plus "Change"
// ("xmlChange", "dataChange", ...). It is not the runtime's "propertyChange"
// event, and a listener of one cannot take the other.
class ChangeEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString CHANGE = QStringLiteral("change");

    explicit ChangeEvent(QString type, bool bubbles = false, bool cancelable = false, QString kind = {},
                         rt::Value property = rt::Value::null(), rt::Value oldValue = rt::Value::null(),
                         rt::Value newValue = rt::Value::null(), rt::Value source = rt::Value::null());

    // A "change" event of the update kind ("update"); the source comes first.
    static std::shared_ptr<ChangeEvent> createUpdateEvent(const rt::Value& source, const rt::Value& property,
                                                          const rt::Value& oldValue, const rt::Value& newValue);

    // Same type, flags and all five fields, so forwarding keeps them.
    rt::EventPtr clone() const override;
    QString toString() const override;

    // Null in the typed "...Change" events.
    QString kind;
    // Null in the typed events: their type already names the property.
    rt::Value property = rt::Value::null();
    rt::Value oldValue = rt::Value::null();
    rt::Value newValue = rt::Value::null();
    // The owner whose property changed.
    rt::Value source = rt::Value::null();
};

using ChangeEventPtr = std::shared_ptr<ChangeEvent>;

} // namespace os::kernel::event
