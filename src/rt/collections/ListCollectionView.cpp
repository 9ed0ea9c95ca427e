/*
 * Presents a list through an optional sort and filter. Without a local copy, reads go straight to
 * the list; refresh() fills m_local when a sort or filter is set, and reads then come from there.
 * Writes go to the list in both states, and the copy follows when the list's event arrives in
 * onListChange(), which patches it and sends the view's own events. Indexes in the copy differ
 * from those in the list, so writes translate them first.
 */
#include "rt/collections/ListCollectionView.h"

#include "rt/collections/CollectionEvent.h"
#include "rt/collections/CollectionEventKind.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/events/PropertyChangeEventKind.h"

namespace rt {

RT_DEFINE_CLASS(ListCollectionView, "rt.collections::ListCollectionView", b)
{
    // The setter of filterFunction is overloaded, and the cast picks the one taking a Function,
    // the same type the getter deals in.
    b.base<Object>()
        .implements<IList>()
        .property("length", &ListCollectionView::length)
        .property("list", &ListCollectionView::list, &ListCollectionView::setList)
        .property("sort", &ListCollectionView::sort, &ListCollectionView::setSort)
        .property("filterFunction", &ListCollectionView::filterFunction,
                  static_cast<void (ListCollectionView::*)(std::shared_ptr<Function>)>(
                      &ListCollectionView::setFilterFunction))
        .factory([](const ValueList& args) -> ObjectPtr {
            return make<ListCollectionView>(args.empty() ? nullptr : args[0].as<IList>());
        });
}

namespace {

// "0", "1", ...: the index a property name stands for, or -1.
int indexOfName(const QString& name)
{
    // At most nine digits always fit an int, and refusing leading zeros leaves one name for each
    // index: "7" gives 7, while "07", "-1" and an empty name give -1.
    if (name.isEmpty() || name.size() > 9 || (name.size() > 1 && name[0] == u'0'))
        return -1;
    for (QChar c : name)
        if (c < u'0' || c > u'9')
            return -1;
    return name.toInt();
}

// The item a replace or update entry is about: the entries are the items'
// property-change events, or the items themselves.
const PropertyChangeEvent* changeOf(const Value& entry)
{
    return dynamic_cast<const PropertyChangeEvent*>(entry.objectPtr());
}

} // namespace

ListCollectionView::ListCollectionView(IListPtr list) : DelegatingEventDispatcher(this)
{
    // A null list equals the initial m_list, so setList() returns at once and the view starts
    // empty.
    setList(std::move(list));
}

ListCollectionView::~ListCollectionView()
{
    // The list may outlive the view, so the registration is removed here; the listener has to name
    // the same object and method as the one added in setList().
    if (m_list)
        m_list->removeEventListener(CollectionEvent::COLLECTION_CHANGE,
                                    Listener(this, &ListCollectionView::onListChange));
}

std::shared_ptr<ListCollectionView> ListCollectionView::create(IListPtr list)
{
    return make<ListCollectionView>(std::move(list));
}

void ListCollectionView::setList(IListPtr list)
{
    if (list == m_list)
        return;
    // Held weakly by the list: the view is no reason for the list to keep it.
    const Listener listener(this, &ListCollectionView::onListChange);
    if (m_list)
        m_list->removeEventListener(CollectionEvent::COLLECTION_CHANGE, listener);
    m_list = std::move(list);
    if (m_list)
        m_list->addEventListener(CollectionEvent::COLLECTION_CHANGE, listener);
    // A local copy must be refilled from the new list before the reset goes out, or listeners
    // would read the old list's items.
    if (isLocal())
        rebuild();
    notify(CollectionEventKind::RESET);
}

void ListCollectionView::setFilterFunction(Filter filter)
{
    // An empty function is stored as no filter, which lets every item pass; wrapped, it would fail
    // when called. Nothing is rebuilt here: refresh() applies the filter to the whole list.
    if (!filter) {
        m_filter = nullptr;
        return;
    }
    m_filter = Function::of([filter = std::move(filter)](const ValueList& args) {
        return Value(filter(args.empty() ? Value() : args.front()));
    });
}

bool ListCollectionView::refresh()
{
    // With neither sort nor filter the copy is dropped, and the view reads the list directly
    // again.
    if (m_sort || m_filter)
        rebuild();
    else
        m_local.reset();
    notify(CollectionEventKind::REFRESH);
    return true;
}

void ListCollectionView::rebuild()
{
    // Filled apart and moved into m_local at the end, so a filter that reads the view while this
    // runs still sees the previous contents. Filtering comes first, which leaves only the kept
    // items to sort.
    ValueList items;
    const int n = m_list ? m_list->length() : 0;
    for (int i = 0; i < n; ++i) {
        Value item = m_list->getItemAt(i);
        if (passesFilter(item))
            items.push_back(std::move(item));
    }
    if (m_sort)
        m_sort->sort(items);
    m_local = std::move(items);
}

bool ListCollectionView::passesFilter(const Value& item) const
{
    return !m_filter || m_filter->call(Value(), {item}).toBoolean();
}

int ListCollectionView::localIndexOf(const Value& item) const
{
    // Needs a local copy. The first strictly equal item wins, and -1 means the item is not in
    // view.
    for (std::size_t i = 0; i < m_local->size(); ++i)
        if ((*m_local)[i].strictEquals(item))
            return static_cast<int>(i);
    return -1;
}

qsizetype ListCollectionView::entryIndex(const Value& item, int listIndex) const
{
    if (m_sort)
        return m_sort->insertionIndex(*m_local, item);
    // Unsorted, the view holds the list's items that pass the filter, in list
    // order: the new item goes after those that stand before it in the list.
    qsizetype matched = 0;
    // Walks the list up to the new item and counts the view's items met on the way. With list a,
    // b, x, c, d and view b, d, placing x (list index 2) passes a, matches b and gives 1, so the
    // view becomes b, x, d.
    const qsizetype localSize = static_cast<qsizetype>(m_local->size());
    for (int j = 0; j < listIndex && matched < localSize; ++j)
        if (m_list->getItemAt(j).strictEquals((*m_local)[static_cast<std::size_t>(matched)]))
            ++matched;
    return matched;
}

int ListCollectionView::length() const
{
    if (m_local)
        return static_cast<int>(m_local->size());
    return m_list ? m_list->length() : 0;
}

Value ListCollectionView::getItemAt(int index, int prefetch) const
{
    // Also covers a missing list: the length is then 0, every index raises, and m_list is not
    // reached.
    detail::checkListIndex(index, length());
    return m_local ? (*m_local)[static_cast<std::size_t>(index)] : m_list->getItemAt(index, prefetch);
}

int ListCollectionView::getItemIndex(const Value& item) const
{
    if (m_local)
        return localIndexOf(item);
    return m_list ? m_list->getItemIndex(item) : -1;
}

Value ListCollectionView::setItemAt(const Value& item, int index)
{
    detail::checkListIndex(index, length());
    // A view index is turned into a list index by looking up the item: with list a, b, c filtered
    // to b, c, view index 0 is b at list index 1.
    const int listIndex = m_local ? m_list->getItemIndex((*m_local)[static_cast<std::size_t>(index)]) : index;
    return m_list->setItemAt(item, listIndex);
}

void ListCollectionView::addItem(const Value& item)
{
    addItemAt(item, length());
}

void ListCollectionView::addItemAt(const Value& item, int index)
{
    // A limit of 0 rejects every index. The check below would let index 0 through to a list that
    // is not there.
    if (!m_list)
        detail::checkListIndex(index, 0);
    detail::checkListIndex(index, length() + 1);
    int listIndex = index;
    // In a sorted view the sort decides the place, so the item is appended to the list whatever
    // index was asked for. In a view that is only filtered it goes before the item now at that
    // index: with list a, b, c, d and view b, d, index 1 becomes list index 3, and index 2, the
    // view's end, becomes 4.
    if (m_local && m_sort)
        listIndex = m_list->length();
    else if (m_local)
        listIndex =
            index == length() ? m_list->length() : m_list->getItemIndex((*m_local)[static_cast<std::size_t>(index)]);
    m_list->addItemAt(item, listIndex);
}

Value ListCollectionView::removeItemAt(int index)
{
    // Checks the index and raises when there is no list. The item is fetched first because the
    // removal changes the view through onListChange().
    const Value item = getItemAt(index);
    m_list->removeItemAt(m_local ? m_list->getItemIndex(item) : index);
    return item;
}

void ListCollectionView::removeAll()
{
    if (!m_list)
        return;
    if (!m_local) {
        m_list->removeAll();
        return;
    }
    // A copy, since each removal comes back through onListChange() and erases from m_local during
    // the loop. Items hidden by the filter stay in the list.
    const ValueList inView = *m_local;
    for (const Value& item : inView)
        if (const int at = m_list->getItemIndex(item); at >= 0)
            m_list->removeItemAt(at);
}

void ListCollectionView::itemUpdated(const Value& item, const Value& property, const Value& oldValue,
                                     const Value& newValue)
{
    // Nothing is adjusted here: the list's own "update" event leads to applyUpdate().
    if (m_list)
        m_list->itemUpdated(item, property, oldValue, newValue);
}

ArrayPtr ListCollectionView::toArray() const
{
    if (m_local)
        return Array::create(*m_local);
    return m_list ? m_list->toArray() : Array::create();
}

void ListCollectionView::onListChange(const std::shared_ptr<CollectionEvent>& event)
{
    if (!m_local) {
        // The view is the list as it is: its listeners get a copy naming the view.
        if (hasEventListener(event->type()))
            dispatcher()->dispatchEvent(event);
        return;
    }
    if (event->kind == CollectionEventKind::ADD)
        applyAdd(*event);
    else if (event->kind == CollectionEventKind::REMOVE)
        applyRemove(*event);
    else if (event->kind == CollectionEventKind::REPLACE)
        applyReplace(*event);
    else if (event->kind == CollectionEventKind::UPDATE)
        applyUpdate(*event);
    else {
        // Reset, refresh and move events are not followed item by item; the list is read anew and
        // the view announces a reset.
        rebuild();
        notify(CollectionEventKind::RESET);
    }
}

void ListCollectionView::applyAdd(const CollectionEvent& event)
{
    for (std::size_t k = 0; k < event.items.size(); ++k) {
        const Value& item = event.items[k];
        if (!passesFilter(item))
            continue;
        // Each item is placed by its own list index: three items added at 5 stand at 5, 6 and 7.
        // They are inserted and announced one by one, as they may land apart in the view, and each
        // placing counts the ones before it.
        const qsizetype at = entryIndex(item, event.location + static_cast<int>(k));
        m_local->insert(m_local->begin() + at, item);
        notify(CollectionEventKind::ADD, static_cast<int>(at), {item});
    }
}

void ListCollectionView::applyRemove(const CollectionEvent& event)
{
    for (const Value& item : event.items) {
        const int at = localIndexOf(item);
        // An item the filter kept out was never in view, so its removal is not announced.
        if (at < 0)
            continue;
        m_local->erase(m_local->begin() + at);
        notify(CollectionEventKind::REMOVE, at, {item});
    }
}

void ListCollectionView::applyReplace(const CollectionEvent& event)
{
    for (const Value& entry : event.items) {
        const PropertyChangeEvent* change = changeOf(entry);
        if (!change)
            continue;
        // The old item leaves before the new one is placed, so that entryIndex() works on the
        // remaining items alone.
        const int oldAt = localIndexOf(change->oldValue);
        if (oldAt >= 0)
            m_local->erase(m_local->begin() + oldAt);
        int newAt = -1;
        if (passesFilter(change->newValue)) {
            newAt = static_cast<int>(entryIndex(change->newValue, event.location));
            m_local->insert(m_local->begin() + newAt, change->newValue);
        }
        // An unchanged place gives a single "replace", anything else a removal, an addition or
        // both. In a view a, c, e sorted by letter, d for c lands at 1 again and is a replace; z
        // for c is removed at 1 and added at 2.
        if (oldAt >= 0 && oldAt == newAt) {
            auto replaced = make<PropertyChangeEvent>(PropertyChangeEvent::PROPERTY_CHANGE, false, false,
                                                      PropertyChangeEventKind::UPDATE, Value(newAt), change->oldValue,
                                                      change->newValue, toValue());
            notify(CollectionEventKind::REPLACE, newAt, {Value(replaced)});
            continue;
        }
        if (oldAt >= 0)
            notify(CollectionEventKind::REMOVE, oldAt, {change->oldValue});
        if (newAt >= 0)
            notify(CollectionEventKind::ADD, newAt, {change->newValue});
    }
}

void ListCollectionView::applyUpdate(const CollectionEvent& event)
{
    ValueList updated;
    for (const Value& entry : event.items) {
        const PropertyChangeEvent* change = changeOf(entry);
        const Value item = change ? change->source : entry;
        // Found by comparing items rather than through the sort, whose order the changed property
        // may have upset.
        const int oldAt = localIndexOf(item);
        const bool stays = passesFilter(item);
        // Taken out even if it stays in view, because its new place is reckoned among the other
        // items.
        if (oldAt >= 0)
            m_local->erase(m_local->begin() + oldAt);
        if (!stays) {
            if (oldAt >= 0)
                notify(CollectionEventKind::REMOVE, oldAt, {item});
            continue;
        }
        const int newAt = static_cast<int>(entryIndex(item, m_list->getItemIndex(item)));
        m_local->insert(m_local->begin() + newAt, item);
        // If the first item of a sorted a, b, c now sorts last, it leaves index 0 and enters after
        // b and c, which sends "move" with location 2 and oldLocation 0.
        if (oldAt < 0)
            notify(CollectionEventKind::ADD, newAt, {item});
        else if (oldAt != newAt)
            notify(CollectionEventKind::MOVE, newAt, {item}, oldAt);
        // An item that has just come into view was announced as added, so only those already shown
        // are reported as updated.
        if (oldAt >= 0)
            updated.push_back(entry);
    }
    // Sent once for all entries, after the moves, so listeners find the items at their final
    // places.
    if (!updated.empty())
        notify(CollectionEventKind::UPDATE, -1, std::move(updated));
}

void ListCollectionView::notify(const QString& kind, int location, ValueList items, int oldLocation)
{
    if (!hasEventListener(CollectionEvent::COLLECTION_CHANGE))
        return;
    dispatcher()->dispatchEvent(make<CollectionEvent>(CollectionEvent::COLLECTION_CHANGE, false, false, kind, location,
                                                      oldLocation, std::move(items)));
}

Value ListCollectionView::readProperty(const QString& name) const
{
    // A name that is an index reads an item and raises RangeError past the end; other names reach
    // the ordinary members.
    const int index = indexOfName(name);
    return index >= 0 ? getItemAt(index) : Object::readProperty(name);
}

void ListCollectionView::writeProperty(const QString& name, const Value& value)
{
    const int index = indexOfName(name);
    // Only replaces: writing at the index equal to the length raises instead of appending.
    if (index >= 0)
        setItemAt(value, index);
    else
        Object::writeProperty(name, value);
}

bool ListCollectionView::containsProperty(const QString& name) const
{
    const int index = indexOfName(name);
    // With 3 items "2" exists and "3" does not, so a caller can test a name before reading it.
    return index >= 0 ? index < length() : Object::containsProperty(name);
}

bool ListCollectionView::hasOwnProperty(const QString& name) const
{
    const int index = indexOfName(name);
    return index >= 0 ? index < length() : Object::hasOwnProperty(name);
}

QStringList ListCollectionView::keys() const
{
    // Only indexes are listed, so going through the keys visits the items in view order and leaves
    // out members such as "length".
    QStringList names;
    const int n = length();
    names.reserve(n);
    for (int i = 0; i < n; ++i)
        names.append(QString::number(i));
    return names;
}

QString ListCollectionView::toString() const
{
    // Prints what the view shows, with sort and filter applied, and not the underlying list.
    return toArray()->toString();
}

} // namespace rt
