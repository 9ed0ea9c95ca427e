#pragma once

#include "os/kernel/event/ChangeNotifier.h"

#include <cmath>

namespace os::ui::util {

// The kernel's setter form (ChangeNotifier) with the rule of the
// component records: a value is the same when it is strictly equal (equal
// texts, numbers and flags; objects by identity) or when both are NaN, so
// that reading an unset number again announces nothing.
class Changes {
public:
    Changes() = delete;

    static bool same(const rt::Value& a, const rt::Value& b)
    {
        return a.strictEquals(b) ||
               (a.isNumber() && b.isNumber() && std::isnan(a.toNumber()) && std::isnan(b.toNumber()));
    }

    // "propertyChange" naming the property.
    template <class Owner, class T, class V>
    static bool propertyChange(Owner& owner, T& field, V&& value, const QString& property)
    {
        if (same(rt::toValue(field), rt::toValue(value)))
            return false;
        return kernel::event::ChangeNotifier::propertyChange(owner, field, std::forward<V>(value), property,
                                                             kernel::event::ChangeNotifier::Equality::Strict);
    }

    // A ChangeEvent of the given type.
    template <class Owner, class T, class V>
    static bool change(Owner& owner, T& field, V&& value, const QString& eventType)
    {
        if (same(rt::toValue(field), rt::toValue(value)))
            return false;
        return kernel::event::ChangeNotifier::change(owner, field, std::forward<V>(value), eventType,
                                                     kernel::event::ChangeNotifier::Equality::Strict);
    }
};

} // namespace os::ui::util
