#pragma once

#include "rt/core/Array.h"
#include "rt/events/IEventDispatcher.h"

#include <memory>

namespace rt {

// The observable list contract: an indexed list that announces every change
// with a "collectionChange" CollectionEvent. Indexes outside the list raise
// RangeError.
//
// The dispatcher contract is a virtual base so that a list can also fulfil
// other contracts that are event sources themselves.
class IList : public virtual IEventDispatcher {
    RT_INTERFACE
public:
    virtual int length() const = 0;
    // `prefetch` is a hint for lists that fetch their items remotely.
    virtual Value getItemAt(int index, int prefetch = 0) const = 0;
    // By identity for objects, strict equality for primitives; -1 when absent.
    virtual int getItemIndex(const Value& item) const = 0;
    // Replaces the item at the index and answers the one it replaced.
    virtual Value setItemAt(const Value& item, int index) = 0;
    virtual void addItem(const Value& item) = 0;
    // 0 <= index <= length.
    virtual void addItemAt(const Value& item, int index) = 0;
    virtual Value removeItemAt(int index) = 0;
    virtual void removeAll() = 0;
    // Tells listeners that a property of an item changed in place.
    virtual void itemUpdated(const Value& item, const Value& property = {}, const Value& oldValue = {},
                             const Value& newValue = {}) = 0;
    // A new array of the items, in list order.
    virtual ArrayPtr toArray() const = 0;
};

using IListPtr = std::shared_ptr<IList>;

namespace detail {
// Raises RangeError unless 0 <= index < limit.
void checkListIndex(int index, int limit);
} // namespace detail

} // namespace rt
