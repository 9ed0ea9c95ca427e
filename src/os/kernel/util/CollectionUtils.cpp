/*
 * Gives lists, arrays and vectors one set of operations for searching, removing, slicing,
 * converting and finding a node's parent in a tree. Reading goes through itemsOf(), which returns
 * a separate list of items, while changes go to the list itself or to the storage from
 * sequenceOf(). The property searches share matches(), so they agree on what counts as a hit.
 * Values that are no collection lead to -1, undefined, null or an empty result instead of an
 * error.
 */
#include "os/kernel/util/CollectionUtils.h"

#include "os/kernel/util/ObjectUtils.h"

#include <QSet>

#include <optional>

namespace os::kernel::util {

namespace {

// The items of a collection, in order; nothing for any other value.
std::optional<rt::ValueList> itemsOf(const rt::Value& collection)
{
    // The list interface is tried first and read item by item, so the indexes are those of the
    // list itself. The optional result lets callers tell an empty collection from a value that is
    // none.
    if (auto list = collection.as<rt::IList>()) {
        rt::ValueList items;
        const int n = list->length();
        items.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            items.push_back(list->getItemAt(i));
        return items;
    }
    if (auto array = collection.as<rt::Array>())
        return array->items();
    if (auto vector = collection.as<rt::Vector>())
        return vector->items();
    return std::nullopt;
}

// Arrays and vectors share their storage class.
std::shared_ptr<rt::Sequence> sequenceOf(const rt::Value& collection)
{
    if (collection.is<rt::Array>() || collection.is<rt::Vector>())
        return collection.as<rt::Sequence>();
    return nullptr;
}

bool matches(const rt::Value& item, const QString& property, const rt::Value& value)
{
    // Falsy items never match, not even when the value looked for is itself 0, false or null.
    if (!item.toBoolean())
        return false;
    if (property.isEmpty())
        return item.looseEquals(value);
    // An item without the property is no match even when the value looked for is undefined.
    return item.has(property) && item.get(property).looseEquals(value);
}

int firstMatch(const rt::Value& collection, const QString& property, const rt::Value& value)
{
    const auto items = itemsOf(collection);
    if (!items)
        return -1;
    for (std::size_t i = 0; i < items->size(); ++i)
        if (matches((*items)[i], property, value))
            return static_cast<int>(i);
    return -1;
}

// The children hold the node itself (not a copy that equals it).
bool holdsByIdentity(const rt::Value& children, const rt::Value& node)
{
    // A list decides by its own getItemIndex(); arrays and vectors need the strict flag, as their
    // search is loose without it.
    if (auto list = children.as<rt::IList>())
        return list->getItemIndex(node) >= 0;
    if (auto sequence = sequenceOf(children))
        return sequence->indexOf(node, true) >= 0;
    return false;
}

// `visited` guards against a tree whose children lead back to an ancestor.
rt::Value findParent(const rt::Value& root, const rt::Value& node, QSet<const rt::Object*>& visited)
{
    // Ends the branch at plain values and at objects already searched, which also spares a shared
    // subtree a second walk.
    if (!root.isObject() || visited.contains(root.objectPtr()))
        return {};
    visited.insert(root.objectPtr());
    // A collection as root is a set of separate trees. It is never the answer itself, so a node at
    // its top level has no parent and gives undefined.
    if (const auto items = itemsOf(root)) {
        for (const rt::Value& item : *items) {
            if (item.isNullish())
                continue;
            if (const rt::Value found = findParent(item, node, visited); !found.isUndefined())
                return found;
        }
        return {};
    }
    static const QString children = QStringLiteral("children");
    if (!root.has(children))
        return {};
    const rt::Value kids = root.get(children);
    if (!kids.toBoolean())
        return {};
    // The direct children are checked before going deeper. With R holding A and A holding B, the
    // search for B fails on R's children, descends into A and returns A.
    if (holdsByIdentity(kids, node))
        return root;
    if (const auto items = itemsOf(kids)) {
        for (const rt::Value& kid : *items)
            if (const rt::Value found = findParent(kid, node, visited); !found.isUndefined())
                return found;
    }
    return {};
}

} // namespace

rt::Value CollectionUtils::getItemByProperty(const rt::Value& collection, const QString& property,
                                             const rt::Value& value)
{
    const int at = firstMatch(collection, property, value);
    // The index was found in an equal reading of the unchanged collection, so it is valid here and
    // itemsOf() has a value. No match gives undefined.
    return at < 0 ? rt::Value() : itemsOf(collection)->at(static_cast<std::size_t>(at));
}

int CollectionUtils::getItemIndexByProperty(const rt::Value& collection, const QString& property,
                                            const rt::Value& value)
{
    return firstMatch(collection, property, value);
}

rt::ArrayCollectionPtr CollectionUtils::getItemsByProperty(const rt::Value& collection, const QString& property,
                                                           const rt::Value& value)
{
    // The result is a fresh collection, empty when nothing matches or the value is no collection,
    // and never null.
    auto found = rt::Array::create();
    if (const auto items = itemsOf(collection))
        for (const rt::Value& item : *items)
            if (matches(item, property, value))
                found->push(item);
    return rt::ArrayCollection::create(found);
}

rt::ArrayCollectionPtr CollectionUtils::removeItemsByProperty(const rt::Value& collection, const QString& property,
                                                              const rt::Value& value)
{
    auto removed = rt::Array::create();
    if (auto list = collection.as<rt::IList>()) {
        // After a removal the walk goes on with the item that moved into its place.
        for (int i = 0; i < list->length();) {
            const rt::Value item = list->getItemAt(i);
            // The position is asked of the list and may differ from i. No match and an item the
            // list cannot locate both give -1 and step on, so each round either advances or
            // shortens the list.
            const int own = matches(item, property, value) ? list->getItemIndex(item) : -1;
            if (own < 0) {
                ++i;
                continue;
            }
            list->removeItemAt(own);
            removed->push(item);
        }
    } else if (auto sequence = sequenceOf(collection)) {
        // The length is read anew each round because removals shorten the sequence; i stays put
        // after one so that the element moving up is tested too.
        for (qsizetype i = 0; i < sequence->length();) {
            if (matches(sequence->at(i), property, value))
                removed->push(sequence->removeAt(i));
            else
                ++i;
        }
    }
    return rt::ArrayCollection::create(removed);
}

int CollectionUtils::getItemIndex(const rt::Value& collection, const rt::Value& item)
{
    if (auto list = collection.as<rt::IList>())
        return list->getItemIndex(item);
    // A loose search, while removeItem() is strict on arrays and vectors: an index found here does
    // not promise that removeItem() finds the item.
    if (auto sequence = sequenceOf(collection))
        return static_cast<int>(sequence->indexOf(item));
    return -1;
}

rt::Value CollectionUtils::removeItem(const rt::Value& collection, const rt::Value& item)
{
    if (auto list = collection.as<rt::IList>()) {
        const int at = list->getItemIndex(item);
        // Hands back the removed element, or undefined when there was none.
        return at < 0 ? rt::Value() : list->removeItemAt(at);
    }
    if (auto sequence = sequenceOf(collection)) {
        const qsizetype at = sequence->indexOf(item, true);
        return at < 0 ? rt::Value() : sequence->removeAt(at);
    }
    return {};
}

rt::ArrayCollectionPtr CollectionUtils::getItemsAt(const rt::Value& collection, int start, int count)
{
    auto slice = rt::Array::create();
    if (const auto items = itemsOf(collection)) {
        // The end is computed in 64 bits so that a large start plus count cannot overflow. A
        // negative start still uses up part of the count: -1 with 3 gives the items 0 and 1. From
        // 3 with 10 over five items gives 3 and 4, and a negative count gives nothing.
        const qint64 from = std::max(0, start);
        const qint64 to = std::min<qint64>(qint64(start) + count, static_cast<qint64>(items->size()));
        for (qint64 i = from; i < to; ++i)
            slice->push((*items)[static_cast<std::size_t>(i)]);
    }
    return rt::ArrayCollection::create(slice);
}

bool CollectionUtils::isCollection(const rt::Value& value)
{
    return value.is<rt::IList>() || value.is<rt::Array>() || value.is<rt::Vector>();
}

bool CollectionUtils::isVector(const rt::Value& value)
{
    // A string is taken as a class name, not as a value. The comparison is by prefix, so a name
    // that goes on after the vector's class name counts too.
    if (value.isString())
        return value.stringValue().startsWith(rt::Vector::CLASS_NAME);
    if (value.isNullish())
        return false;
    return ObjectUtils::getType(value).startsWith(rt::Vector::CLASS_NAME);
}

rt::IListPtr CollectionUtils::toList(const rt::Value& value, const rt::IListPtr& target)
{
    // A list comes back as itself and the target is then ignored.
    if (auto list = value.as<rt::IList>())
        return list;
    const auto sequence = sequenceOf(value);
    if (!sequence)
        return nullptr;
    // Items are appended to whatever the target already holds; without one a new list is made.
    rt::IListPtr out = target ? target : rt::IListPtr(rt::ArrayList::create());
    const rt::ValueList items = sequence->items(); // the target may be this very storage
    for (const rt::Value& item : items)
        out->addItem(item);
    return out;
}

rt::ArrayPtr CollectionUtils::toArray(const rt::Value& value)
{
    // An array is returned as the same object, so a caller's changes reach the original; a vector
    // is turned into a new array.
    if (auto array = value.as<rt::Array>())
        return array;
    if (auto list = value.as<rt::IList>())
        return list->toArray();
    if (auto vector = value.as<rt::Vector>())
        return rt::Array::create(vector->items());
    return nullptr;
}

rt::VectorPtr CollectionUtils::toVector(const rt::Value& value)
{
    if (auto vector = value.as<rt::Vector>())
        return vector;
    // This test admits just the kinds itemsOf() can read, so its result can be dereferenced. The
    // new vector takes any element type.
    if (value.is<rt::IList>() || value.is<rt::Array>())
        return rt::Vector::create(QStringLiteral("*"), *itemsOf(value));
    return nullptr;
}

rt::Value CollectionUtils::getParent(const rt::Value& root, const rt::Value& node)
{
    // Each search starts with an empty set; one kept between calls would hide objects already
    // seen.
    QSet<const rt::Object*> visited;
    return findParent(root, node, visited);
}

} // namespace os::kernel::util
