#pragma once

#include "rt/core/Array.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/collections/IList.h"

namespace os::kernel::util {

// Static functions that work alike on the three kinds of sequence the system
// mixes: observable lists (rt::IList), plain arrays and typed vectors. Any
// other value is no collection, and a function given one answers the empty
// result of its kind (undefined, -1, false or an empty collection).
//
// An item matches a property name and a value when the item is not
// false-like and either the name is empty and the item itself loosely equals
// the value, or the item has a property of that name whose value loosely
// equals the value.
class CollectionUtils {
public:
    CollectionUtils() = delete;

    // The first matching item; undefined when none.
    static rt::Value getItemByProperty(const rt::Value& collection, const QString& property, const rt::Value& value);
    static int getItemIndexByProperty(const rt::Value& collection, const QString& property, const rt::Value& value);
    // Every matching item, in order, in a new collection.
    static rt::ArrayCollectionPtr getItemsByProperty(const rt::Value& collection, const QString& property,
                                                     const rt::Value& value);
    // Removes every matching item (also adjacent ones) from the collection
    // itself and answers them, in their former order.
    static rt::ArrayCollectionPtr removeItemsByProperty(const rt::Value& collection, const QString& property,
                                                        const rt::Value& value);
    // A list's own index of the item; for an array or vector the first
    // loosely equal element; -1 when none.
    static int getItemIndex(const rt::Value& collection, const rt::Value& item);
    // Removes the first occurrence (the list's own index; strict equality in
    // an array or vector) and answers it; undefined when none.
    static rt::Value removeItem(const rt::Value& collection, const rt::Value& item);
    // The items from `start` up to the smaller of start + count and the length.
    static rt::ArrayCollectionPtr getItemsAt(const rt::Value& collection, int start, int count);

    static bool isCollection(const rt::Value& value);
    // A text: whether it begins with the vector class's name; any other
    // present value: whether its class name does.
    static bool isVector(const rt::Value& value);

    // A list is answered itself (the target is not used); the items of an
    // array or vector are appended to the target, or to a new list.
    static rt::IListPtr toList(const rt::Value& value, const rt::IListPtr& target = nullptr);
    // An array is answered itself (not copied); a list or vector gives a new array.
    static rt::ArrayPtr toArray(const rt::Value& value);
    // A vector is answered itself; a list or array gives a new vector.
    static rt::VectorPtr toVector(const rt::Value& value);

    // The object whose `children` hold the node, searched depth first.
    static rt::Value getParent(const rt::Value& root, const rt::Value& node);
};

} // namespace os::kernel::util
