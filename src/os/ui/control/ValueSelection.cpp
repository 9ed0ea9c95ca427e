/*
 * Finds the list entry whose value field equals a requested value, once a change of value or list
 * makes a new search due.
 */
#include "os/ui/control/ValueSelection.h"

namespace os::ui::control {

bool ValueSelection::holds(const rt::Value& item, const rt::Value& value) const
{
    // An item without the field matches nothing, not even a null request.
    return !item.isNullish() && item.isObject() && item.has(valueField) && item.get(valueField).looseEquals(value);
}

rt::Value ValueSelection::valueOf(const rt::Value& item) const
{
    return !item.isNullish() && item.isObject() && item.has(valueField) ? item.get(valueField) : rt::Value();
}

bool ValueSelection::requestsNothing() const
{
    return requested.isNullish() || requested.looseEquals(rt::Value(QString()));
}

// No result means that no search was due and the flags stay set, so a value requested before its
// list arrives is still looked up later. -1 means that the search ran and found nothing, as with a
// null list. Of several matches the first wins.
std::optional<int> ValueSelection::match(const rt::IListPtr& items)
{
    if (!((valueChanged && items) || (listChanged && !requested.isNullish())))
        return std::nullopt;
    valueChanged = false;
    listChanged = false;
    const int count = items ? items->length() : 0;
    for (int i = 0; i < count; ++i)
        if (holds(items->getItemAt(i), requested))
            return i;
    return -1;
}

} // namespace os::ui::control
