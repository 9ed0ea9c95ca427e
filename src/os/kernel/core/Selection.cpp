/*
 * Keeps the selected items in an array-backed list and turns its collection changes into selection
 * events. The constructor subscribes the list to itself, so the single and bulk methods only edit
 * the list and announce nothing on their own. The item at index 0 doubles as the single selection.
 */
#include "os/kernel/core/Selection.h"

#include "os/kernel/event/SelectionEvent.h"
#include "rt/core/Class.h"
#include "rt/collections/CollectionEvent.h"

namespace os::kernel::core {

RT_DEFINE_CLASS(Selection, "os.kernel.core::Selection", b)
{
    b.base<rt::ArrayList>()
        .implements<ISelection>()
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            return Selection::create(args.empty() ? nullptr : args[0].as<rt::Array>());
        })
        .property("selectedItem", &Selection::selectedItem, &Selection::setSelectedItem)
        .annotate(QStringLiteral("Bindable"))
        .property("selectedItems", &Selection::selectedItems, &Selection::setSelectedItems)
        .annotate(QStringLiteral("Bindable"));
}

Selection::Selection(rt::ArrayPtr source) : rt::ArrayList(std::move(source))
{
    addEventListener(rt::CollectionEvent::COLLECTION_CHANGE, rt::Listener(this, &Selection::onCollectionChange));
}

std::shared_ptr<Selection> Selection::create(rt::ArrayPtr source)
{
    return rt::make<Selection>(std::move(source));
}

void Selection::addAll(const rt::IListPtr& list)
{
    addAllAt(list, length());
}

void Selection::addAllAt(const rt::IListPtr& list, int index)
{
    if (!list)
        return;
    // The items as they are now: the list may be this selection itself.
    const rt::ArrayPtr items = list->toArray();
    // The index moves on with each item to keep their order: x and y inserted into a, b at 1 go to
    // 1 and 2, giving a, x, y, b.
    for (qsizetype i = 0; i < items->length(); ++i)
        addItemAt(items->at(i), index + static_cast<int>(i));
}

bool Selection::removeItem(const rt::Value& item)
{
    const int index = getItemIndex(item);
    if (index < 0)
        return false;
    removeItemAt(index);
    return true;
}

bool Selection::isSelected(const rt::Value& item) const
{
    return getItemIndex(item) >= 0;
}

rt::Value Selection::selectedItem() const
{
    return length() > 0 ? getItemAt(0) : rt::Value::null();
}

void Selection::setSelectedItem(const rt::Value& item)
{
    // An empty list has no index 0 to replace, so the item is added. With a, b selected, setting c
    // gives c, b.
    if (length() == 0)
        addItem(item);
    else
        setItemAt(item, 0);
}

rt::VectorPtr Selection::selectedItems() const
{
    return rt::Vector::create(QStringLiteral("Object"), source()->items());
}

void Selection::setSelectedItems(const rt::VectorPtr& items)
{
    // Copied first: the vector may come from this selection's own storage.
    const rt::ValueList adding = items ? items->items() : rt::ValueList();
    // The list is edited step by step, so a listener can meet it empty or half filled before the
    // last item is in.
    removeAll();
    for (const rt::Value& item : adding)
        addItem(item);
}

void Selection::onCollectionChange(const std::shared_ptr<rt::CollectionEvent>&)
{
    dispatchEvent(rt::makeEvent<event::SelectionEvent>(event::SelectionEvent::SELECTION, toValue()));
}

} // namespace os::kernel::core
