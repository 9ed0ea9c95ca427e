#pragma once

#include "os/kernel/event/ChangeEvent.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/core/ValueTraits.h"

#include <utility>

namespace os::kernel::event {

// The one form of "a property with a getter, a setter and a change event"
// in the framework:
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
class ChangeNotifier {
public:
    ChangeNotifier() = delete;

    enum class Equality { Loose, Strict };

    template <class Owner, class T, class V>
    static bool change(Owner& owner, T& field, V&& value, const QString& eventType, Equality equality = Equality::Loose)
    {
        rt::Value oldValue;
        if (!assign(field, std::forward<V>(value), equality, oldValue))
            return false;
        if (owner.willTrigger(eventType))
            dispatchChange(owner, eventType, oldValue, rt::toValue(field));
        return true;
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

    template <class Owner, class T, class V>
    static bool propertyChange(Owner& owner, T& field, V&& value, const QString& property,
                               Equality equality = Equality::Loose)
    {
        rt::Value oldValue;
        if (!assign(field, std::forward<V>(value), equality, oldValue))
            return false;
        if (owner.willTrigger(rt::PropertyChangeEvent::PROPERTY_CHANGE))
            owner.dispatchEvent(
                rt::PropertyChangeEvent::createUpdateEvent(owner.toValue(), property, oldValue, rt::toValue(field)));
        return true;
    }

    static bool same(const rt::Value& a, const rt::Value& b, Equality equality)
    {
        return equality == Equality::Strict ? a.strictEquals(b) : a.looseEquals(b);
    }

private:
    template <class Owner>
    static void dispatchChange(Owner& owner, const QString& eventType, const rt::Value& oldValue,
                               const rt::Value& newValue)
    {
        owner.dispatchEvent(rt::makeEvent<ChangeEvent>(eventType, false, false, QString(), rt::Value::null(), oldValue,
                                                       newValue, owner.toValue()));
    }

    // Stores the value unless it equals the held one; the held one is handed
    // back as a value for the event.
    template <class T, class V>
    static bool assign(T& field, V&& value, Equality equality, rt::Value& oldValue)
    {
        oldValue = rt::toValue(field);
        if (same(oldValue, rt::toValue(value), equality))
            return false;
        field = std::forward<V>(value);
        return true;
    }
};

} // namespace os::kernel::event
