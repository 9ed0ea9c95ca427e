/*
 * Gives by-name access to the items of a collection, as if each were a property of it. Reads and
 * writes start from the owner and the delegate list, fetched anew on each call, and those that
 * take a name find the item through indexOf(), so they agree on which item a name means. Changes
 * go straight into the list, and the owner is told afterwards through notifyOwner().
 */
#include "os/kernel/lang/CollectionPropertyHandler.h"

#include "os/kernel/lang/Collection.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEventKind.h"

namespace os::kernel::lang {

RT_DEFINE_CLASS(CollectionPropertyHandler, "os.kernel.lang::CollectionPropertyHandler", b)
{
    b.base<ObjectPropertyHandler>().factory(
        [](const rt::ValueList&) -> rt::ObjectPtr { return rt::make<CollectionPropertyHandler>(); });
}

CollectionPropertyHandler::CollectionPropertyHandler(const IProxyPtr& owner) : ObjectPropertyHandler(owner) {}

std::shared_ptr<Collection> CollectionPropertyHandler::collection() const
{
    return std::dynamic_pointer_cast<Collection>(owner());
}

rt::IListPtr CollectionPropertyHandler::items() const
{
    return delegate().as<rt::IList>();
}

int CollectionPropertyHandler::indexOf(const std::shared_ptr<Collection>& owner, const rt::IListPtr& list,
                                       const rt::Value& name) const
{
    if (!owner || !list)
        return -1;
    // The first match wins: with two items named "a", the second can't be reached by name until
    // the first is removed or renamed.
    for (int i = 0, n = list->length(); i < n; ++i)
        if (owner->getPropertyName(list->getItemAt(i)).looseEquals(name))
            return i;
    return -1;
}

rt::ArrayPtr CollectionPropertyHandler::getPropertyNames()
{
    const auto names = rt::Array::create();
    const auto owner = collection();
    if (const rt::IListPtr list = items(); owner && list) {
        for (int i = 0, n = list->length(); i < n; ++i) {
            const rt::Value name = owner->getPropertyName(list->getItemAt(i));
            if (name.toBoolean())
                names->push(name);
        }
    }
    return names;
}

bool CollectionPropertyHandler::hasProperty(const rt::Value& name)
{
    return indexOf(collection(), items(), name) >= 0;
}

rt::Value CollectionPropertyHandler::getProperty(const rt::Value& name)
{
    const rt::IListPtr list = items();
    const int index = indexOf(collection(), list, name);
    // An index of 0 or more also proves that the list is present, since indexOf() answers -1 for a
    // null list.
    return index >= 0 ? list->getItemAt(index) : rt::Value::null();
}

void CollectionPropertyHandler::setProperty(const rt::Value& name, const rt::Value& value)
{
    const auto owner = collection();
    const rt::IListPtr list = items();
    if (!owner || !list)
        return;
    // The rename must come before the search. With items a and b, storing b under "c" renames it
    // first, so it is found at its own position 1; searched earlier, "c" would be missing and b
    // appended a second time.
    if (!value.isNullish() && !owner->getPropertyName(value).looseEquals(name))
        owner->setPropertyName(value, name);
    const int index = indexOf(owner, list, name);
    // Read before the list changes, because the notification needs the replaced item.
    const rt::Value oldItem = index >= 0 ? list->getItemAt(index) : rt::Value::null();
    if (index >= 0)
        list->setItemAt(value, index);
    else
        list->addItem(value);
    notifyOwner(rt::PropertyChangeEventKind::UPDATE, name.toString(), oldItem, value);
}

bool CollectionPropertyHandler::deleteProperty(const rt::Value& name)
{
    const rt::IListPtr list = items();
    const int index = indexOf(collection(), list, name);
    if (index < 0)
        return false;
    const rt::Value removed = list->removeItemAt(index);
    notifyOwner(rt::PropertyChangeEventKind::DELETE, name.toString(), removed, rt::Value());
    return true;
}

} // namespace os::kernel::lang
