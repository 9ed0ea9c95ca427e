#pragma once

#include "rt/collections/IList.h"

#include <optional>

namespace os::ui::control {

// What the value-bound combo box and drop-down list share: the item field
// that holds a value (`valueField`), the value last requested and the two
// marks that ask the next commit pass to match it. An item holds a value
// when it is not null, has the field, and the field equals the value by the
// runtime's loose equality ("2" and 2, "" and 0, true and 1, null and
// unset are equal; objects only to themselves).
struct ValueSelection {
    QString valueField = QStringLiteral("value");
    bool autoSelectFirstItem = true;
    rt::Value requested;
    bool listChanged = false;
    bool valueChanged = false;

    bool holds(const rt::Value& item, const rt::Value& value) const;
    // The item's value field, or undefined when the item is null or lacks it.
    rt::Value valueOf(const rt::Value& item) const;
    // The requested value is none, unset or loosely the empty text.
    bool requestsNothing() const;
    // The matching step of a commit pass: when a value was written and
    // there are items, or a list came and a value is requested, the marks
    // are cleared and the index of the first item that holds the requested
    // value (-1 for none) is answered; nothing otherwise.
    std::optional<int> match(const rt::IListPtr& items);
};

} // namespace os::ui::control
