#pragma once

#include "os/kernel/event/ChangeNotifier.h"

namespace os::ui::util {

// The kernel's setter form (ChangeNotifier) with the rule of the
// component records: a value is the same when it is strictly equal (equal
// texts, numbers and flags; objects by identity) or when both are NaN, so
// that reading an unset number again announces nothing.
class Changes {
public:
    Changes() = delete;

    static constexpr auto RULE = kernel::event::ChangeNotifier::Equality::StrictNaNEqual;

    static bool same(const rt::Value& a, const rt::Value& b) { return kernel::event::ChangeNotifier::same(a, b, RULE); }

    // "propertyChange" naming the property.
    template <class Owner, class T, class V>
    static bool propertyChange(Owner& owner, T& field, V&& value, const QString& property)
    {
        return kernel::event::ChangeNotifier::propertyChange(owner, field, std::forward<V>(value), property, RULE);
    }

    // A ChangeEvent of the given type.
    template <class Owner, class T, class V>
    static bool change(Owner& owner, T& field, V&& value, const QString& eventType)
    {
        return kernel::event::ChangeNotifier::change(owner, field, std::forward<V>(value), eventType, RULE);
    }
};

} // namespace os::ui::util
