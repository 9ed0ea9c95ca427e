#pragma once

#include "rt/core/ValueTraits.h"
#include "rt/events/PropertyChangeEvent.h"

#include <cmath>
#include <concepts>
#include <type_traits>
#include <utility>

namespace rt {

// The one form of "a property with a getter, a setter and a change
// notification", in every layer:
//
//   class Thing : public EventDispatcher {
//   public:
//       QString mode() const { return m_mode; }
//       void setMode(const QString& mode) { PropertyNotifier::propertyChange(*this, m_mode, mode, u"mode"_s); }
//   private:
//       QString m_mode;
//   };
//   RT_DEFINE_CLASS(Thing, "a.b::Thing", b) { b.property("mode", &Thing::mode, &Thing::setMode); }
//
// - The setter is one line: the helper compares the new value with the held
//   one, stores it, and only on a real change announces it.
// - propertyChange() announces the runtime's "propertyChange" of the update
//   kind naming the property, with the owner as source. No event is built
//   when nothing could hear it (willTrigger is false), so an unobserved
//   setter costs a comparison and a store.
// - assign() is the store-and-compare core the layers build their own forms
//   on (the kernel's typed ChangeEvent, the toolkit's invalidation); with a
//   callback it hands over the value the field held before, after storing.
// - Every form answers whether the value changed, for setters that do more
//   on a change.
class PropertyNotifier {
public:
    PropertyNotifier() = delete;

    // How "the same value" is told.
    enum class Equality {
        // The runtime's loose equality of the two values (null == undefined, 5 == "5").
        Loose,
        // The runtime's strict equality of the two values.
        Strict,
        // As Strict, and NaN equals NaN: a number attribute read again while
        // unset announces nothing.
        StrictNaNEqual,
        // The field type's own == (a null text equals an empty one, NaN differs
        // from NaN). A Value field, which has none, compares strictly.
        Native,
        // As Native, and NaN equals NaN: a size left unset, unset again, is no change.
        NativeNaNEqual,
    };
    // A field with no value conversion (a list of elements, a rectangle)
    // always compares with its own ==.

    template <class T, class V>
    static bool assign(T& field, V&& value, Equality equality = Equality::Loose)
    {
        if (same(field, value, equality))
            return false;
        field = std::forward<V>(value);
        return true;
    }

    // As assign; on a change `changed(old)` runs after the store with the
    // value the field held (kept alive until it returns).
    template <class T, class V, class Changed>
    static bool assign(T& field, V&& value, Equality equality, Changed&& changed)
    {
        if (same(field, value, equality))
            return false;
        T old = std::move(field);
        field = std::forward<V>(value);
        std::forward<Changed>(changed)(std::as_const(old));
        return true;
    }

    template <class Owner, class T, class V>
    static bool propertyChange(Owner& owner, T& field, V&& value, const QString& property,
                               Equality equality = Equality::Loose)
    {
        return assign(field, std::forward<V>(value), equality, [&](const T& old) {
            if (owner.willTrigger(PropertyChangeEvent::PROPERTY_CHANGE))
                owner.dispatchEvent(
                    PropertyChangeEvent::createUpdateEvent(owner.toValue(), property, toValue(old), toValue(field)));
        });
    }

    static bool same(const Value& a, const Value& b, Equality equality)
    {
        if (equality == Equality::Loose)
            return a.looseEquals(b);
        if (equality == Equality::StrictNaNEqual && a.isNumber() && b.isNumber() && std::isnan(a.toNumber()) &&
            std::isnan(b.toNumber()))
            return true;
        return a.strictEquals(b);
    }

    template <class T, class V>
    static bool same(const T& held, const V& value, Equality equality)
    {
        constexpr bool convertible = requires
        {
            ValueTraitsOf<T>::to(held);
            ValueTraitsOf<V>::to(value);
        };
        constexpr bool comparable = requires
        {
            {
                held == value
                } -> std::convertible_to<bool>;
        };
        if constexpr (convertible) {
            if (equality == Equality::Loose || equality == Equality::Strict || equality == Equality::StrictNaNEqual ||
                !comparable)
                return same(toValue(held), toValue(value), equality);
        }
        if constexpr (comparable) {
            if constexpr (std::is_floating_point_v<T>) {
                if (equality == Equality::NativeNaNEqual && std::isnan(held) && std::isnan(static_cast<T>(value)))
                    return true;
            }
            return held == value;
        } else {
            static_assert(convertible, "a field is compared with its own == or as a value");
            return false;
        }
    }
};

} // namespace rt
