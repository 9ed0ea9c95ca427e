/*
 * Turns an array into an observable list. Methods that take an index check it first, so a bad one
 * raises RangeError before the array is touched or anything is announced. The array is then
 * changed, and notify() sends the event last, so listeners that read the list see the finished
 * change.
 */
#include "rt/collections/ArrayList.h"

#include "rt/collections/CollectionEvent.h"
#include "rt/collections/CollectionEventKind.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/events/PropertyChangeEventKind.h"

namespace rt {

RT_DEFINE_CLASS(ArrayList, "rt.collections::ArrayList", b)
{
    b.base<Object>()
        .implements<IList>()
        .implements<IExternalizable>()
        .property("length", &ArrayList::length)
        .property("source", &ArrayList::source, &ArrayList::setSource)
        .factory([](const ValueList& args) -> ObjectPtr {
            return make<ArrayList>(args.empty() ? nullptr : args[0].as<Array>());
        });
}

// A null source is replaced here and in setSource(), so m_source is never null and the other
// methods use it without a check.
ArrayList::ArrayList(ArrayPtr source)
    : DelegatingEventDispatcher(this), m_source(source ? std::move(source) : Array::create())
{
}

std::shared_ptr<ArrayList> ArrayList::create(ArrayPtr source)
{
    return make<ArrayList>(std::move(source));
}

void ArrayList::setSource(ArrayPtr source)
{
    m_source = source ? std::move(source) : Array::create();
    notify(CollectionEventKind::RESET);
}

int ArrayList::length() const
{
    return static_cast<int>(m_source->length());
}

Value ArrayList::getItemAt(int index, int) const
{
    detail::checkListIndex(index, length());
    return m_source->at(index);
}

int ArrayList::getItemIndex(const Value& item) const
{
    return static_cast<int>(m_source->indexOf(item, true));
}

Value ArrayList::setItemAt(const Value& item, int index)
{
    detail::checkListIndex(index, length());
    // Read before the write, because both the event and the result need the replaced item.
    const Value old = m_source->at(index);
    m_source->setAt(index, item);
    if (hasEventListener(CollectionEvent::COLLECTION_CHANGE)) {
        // Setting "x" at 1 in a, b, c sends "replace" at location 1 with one entry: property 1,
        // old value b, new value "x", and this list as its source.
        auto change = make<PropertyChangeEvent>(PropertyChangeEvent::PROPERTY_CHANGE, false, false,
                                                PropertyChangeEventKind::UPDATE, Value(index), old, item, toValue());
        notify(CollectionEventKind::REPLACE, index, {Value(change)});
    }
    return old;
}

void ArrayList::addItem(const Value& item)
{
    addItemAt(item, length());
}

void ArrayList::addItemAt(const Value& item, int index)
{
    // The limit is one past the length so that an item can go at the end: with 3 items, index 3
    // appends and 4 raises.
    detail::checkListIndex(index, length() + 1);
    m_source->insertAt(index, item);
    notify(CollectionEventKind::ADD, index, {item});
}

void ArrayList::addItems(const ValueList& items)
{
    if (items.empty())
        return;
    // Taken before the items are pushed: adding three items to a list of 2 announces one addition
    // at location 2.
    const int at = length();
    for (const Value& item : items)
        m_source->push(item);
    notify(CollectionEventKind::ADD, at, items);
}

Value ArrayList::removeItemAt(int index)
{
    detail::checkListIndex(index, length());
    Value removed = m_source->removeAt(index);
    notify(CollectionEventKind::REMOVE, index, {removed});
    return removed;
}

void ArrayList::removeAll()
{
    m_source->clear();
    notify(CollectionEventKind::RESET);
}

void ArrayList::itemUpdated(const Value& item, const Value& property, const Value& oldValue, const Value& newValue)
{
    if (!hasEventListener(CollectionEvent::COLLECTION_CHANGE))
        return;
    // The source of this change is the item, not the list as in setItemAt(); ListCollectionView
    // reads it from there to find the item. The location stays -1, as the item's index is not
    // looked up.
    auto change = make<PropertyChangeEvent>(PropertyChangeEvent::PROPERTY_CHANGE, false, false,
                                            PropertyChangeEventKind::UPDATE, property, oldValue, newValue, item);
    notify(CollectionEventKind::UPDATE, -1, {Value(change)});
}

ArrayPtr ArrayList::toArray() const
{
    return Array::create(m_source->items());
}

void ArrayList::notify(const QString& kind, int location, ValueList items)
{
    // Spares making an event that nobody would hear.
    if (!hasEventListener(CollectionEvent::COLLECTION_CHANGE))
        return;
    dispatcher()->dispatchEvent(
        make<CollectionEvent>(CollectionEvent::COLLECTION_CHANGE, false, false, kind, location, -1, std::move(items)));
}

QString ArrayList::toString() const
{
    return m_source->toString();
}

void ArrayList::writeExternal(IDataOutput& output) const
{
    output.writeObject(Value(m_source));
}

void ArrayList::readExternal(IDataInput& input)
{
    setSource(input.readObject().as<Array>());
}

} // namespace rt
