#pragma once

#include "rt/core/Array.h"
#include "rt/collections/ArrayCollection.h"

namespace os::kernel::util {

// Static functions on plain arrays and array collections: membership, adding
// and removing, moving one item, copying a collection, one-line texts for
// logs, and equality. A null array is an absent one.
class ArrayUtils {
public:
    ArrayUtils() = delete;

    static inline const rt::ArrayPtr EMPTY_ARRAY = rt::Array::create();

    // Some element loosely equals the value.
    static bool contains(const rt::ArrayPtr& array, const rt::Value& value);
    // The first loosely equal element's index; -1 when none.
    static int getItemIndex(const rt::ArrayPtr& array, const rt::Value& value);
    // Removes the first strictly equal element; false when there is none.
    static bool removeItem(const rt::ArrayPtr& array, const rt::Value& value);
    // Removes every element loosely equal to any of the items.
    static void removeItems(const rt::ArrayPtr& array, const rt::ArrayPtr& items);
    // Appends the items; with `unique`, an item the target already holds
    // (loosely, counting those just appended) is skipped.
    static void addItems(const rt::ArrayPtr& target, const rt::ArrayPtr& items, bool unique = false);
    static void fillWith(const rt::ArrayPtr& array, const rt::Value& value);
    // Appends every item of the source collection to the target collection.
    static void addAllElements(const rt::Value& source, const rt::Value& target);
    // Moves the item at `from` so that it stands before the item that was at
    // `to` (at the end when `to` is the length). Raises RangeError
    // "Invalid index - ci: ..., ni: ..., clength: ..." on indexes outside.
    static void reindexElement(int from, int to, const rt::IListPtr& collection);
    // A new collection over the same source, or over a copy of the underlying
    // list's items (all of them, in source order). Sort and filter are not copied.
    static rt::ArrayCollectionPtr cloneArrayCollection(const rt::ArrayCollectionPtr& collection,
                                                       bool shareSource = false);
    // Removes the item at the item's index in the view and answers that index
    // (-1 when absent).
    static int removeFromListCollectionView(const rt::IListPtr& view, const rt::Value& item);
    static int removeFromArrayCollection(const rt::IListPtr& collection, const rt::Value& item);
    // One removeFromArrayCollection on the target for each of the items.
    static void removeAllFormArrayCollecion(const rt::IListPtr& target, const rt::IListPtr& items);
    // "[1, [2, 3], null]"; with a property name, the elements' values of it.
    static QString toOneLineString(const rt::ArrayPtr& array, const QString& property = {});
    // "AC[1, 2]"; null opening and closing texts stand for "AC[" and "]".
    static QString toOneLineStringAC(const rt::IListPtr& collection, const QString& property = {},
                                     const QString& opening = {}, const QString& closing = {});
    // The same array, or equal lengths and equal pairs: nested arrays
    // recursively, anything else strictly.
    static bool equalArrays(const rt::ArrayPtr& first, const rt::ArrayPtr& second);
    // The same object, or the same sort, the same filter and equal sources.
    static bool equalArrayCollection(const rt::ArrayCollectionPtr& first, const rt::ArrayCollectionPtr& second);
};

} // namespace os::kernel::util
