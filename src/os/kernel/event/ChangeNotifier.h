#pragma once

#include "os/kernel/event/ChangeEvent.h"
#include "rt/events/PropertyNotifier.h"

#include <utility>

namespace os::kernel::event {

// The kernel's setter form: the runtime's (rt::PropertyNotifier, whose
// propertyChange() and Equality it keeps) plus the typed ChangeEvent:
//
//   class Thing : public OnDemandEventDispatcher, public virtual lang::IModeAware {
//   public:
//       QString mode() const override { return m_mode; }
//       void setMode(const QString& mode) override { ChangeNotifier::change(*this, m_mode, mode, MODE_CHANGE); }
//   private:
//       QString m_mode;
//   };
//   RT_DEFINE_CLASS(Thing, "a.b::Thing", b) { b.property("mode", &Thing::mode, &Thing::setMode); }
//
// - The getter is named after the property, the setter is "set" and the
//   property (a name that is a C++ keyword takes "get": getTemplate).
// - The setter is one line: the helper compares the new value with the held
//   one (loose equality unless the class says Strict), stores it, and only
//   on a real change announces it:
//     change():         a ChangeEvent of the given type ("modeChange") with
//                       the old value, the new value and the owner as source;
//     propertyChange(): the runtime's "propertyChange" of the update kind
//                       naming the property.
//   No event is built when nothing could hear it (willTrigger is false), so
//   an unobserved setter costs a comparison and a store.
// - Both answer whether the value changed, for setters that do more on a change.
// - The class description registers the pair with b.property(name, getter, setter).
class ChangeNotifier : public rt::PropertyNotifier {
public:
    ChangeNotifier() = delete;

    template <class Owner, class T, class V>
    static bool change(Owner& owner, T& field, V&& value, const QString& eventType, Equality equality = Equality::Loose)
    {
        return assign(field, std::forward<V>(value), equality, [&](const T& old) {
            if (owner.willTrigger(eventType))
                dispatchChange(owner, eventType, rt::toValue(old), rt::toValue(field));
        });
    }

    // The ChangeEvent of change(), for a change the owner has made itself (a
    // part that reads itself anew stays the same object, so old and new may
    // be one value).
    template <class Owner>
    static void announce(Owner& owner, const QString& eventType, const rt::Value& oldValue, const rt::Value& newValue)
    {
        if (owner.willTrigger(eventType))
            dispatchChange(owner, eventType, oldValue, newValue);
    }

private:
    template <class Owner>
    static void dispatchChange(Owner& owner, const QString& eventType, const rt::Value& oldValue,
                               const rt::Value& newValue)
    {
        owner.dispatchEvent(rt::makeEvent<ChangeEvent>(eventType, false, false, QString(), rt::Value::null(), oldValue,
                                                       newValue, owner.toValue()));
    }
};

} // namespace os::kernel::event
