/*
 * Keeps a selection in the data slot of an action event and offers its items through typed
 * accessors. Construction turns whatever data it gets into a selection; later reads go through
 * selection(), which refills a cleared slot. The item accessors hold no state and work on that
 * selection object, so a change made through one event shows in every event sharing it.
 */
#include "os/kernel/event/SelectionEvent.h"

#include "os/kernel/core/Selection.h"
#include "os/kernel/util/CollectionUtils.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::kernel::event {

RT_DEFINE_CLASS(SelectionEvent, "os.kernel.event::SelectionEvent", b)
{
    b.base<ActionEvent>()
        .dynamic()
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            return rt::makeEvent<SelectionEvent>(rt::textArgument(args, 0), rt::argumentOr(args, 1, rt::Value::null()),
                                                 rt::argumentOr(args, 2, rt::Value::null()),
                                                 rt::argumentOr(args, 3, false).toBoolean(),
                                                 rt::argumentOr(args, 4, false).toBoolean());
        })
        .property("selection", &SelectionEvent::selection, &SelectionEvent::setSelection)
        .property("selectedItem", &SelectionEvent::selectedItem, &SelectionEvent::setSelectedItem)
        .property("selectedItems", &SelectionEvent::selectedItems, &SelectionEvent::setSelectedItems);
}

// The null argument is the action, which this event does not have. toSelection is static, so it
// can run before the base is built.
SelectionEvent::SelectionEvent(QString type, const rt::Value& data, rt::Value context, bool bubbles, bool cancelable)
    : ActionEvent(std::move(type), toSelection(data), std::move(context), nullptr, bubbles, cancelable)
{
}

SelectionEvent::~SelectionEvent() = default;

rt::Value SelectionEvent::toSelection(const rt::Value& data)
{
    // Tested first so that an existing selection keeps its identity and is not wrapped or copied.
    if (data.is<core::ISelection>())
        return data;
    if (util::CollectionUtils::isCollection(data))
        return rt::Value(core::Selection::create(util::CollectionUtils::toArray(data)));
    // A lone "a" gives a selection of one item, and null gives one holding a null item, not an
    // empty one.
    return rt::Value(core::Selection::create(rt::Array::of({data})));
}

core::ISelectionPtr SelectionEvent::selection() const
{
    // Differs from constructing with null: data cleared later give a selection without items. The
    // new one is stored, so repeated reads answer the same object.
    if (data().isNullish()) {
        // A lazily filled slot: reading never leaves the event without a selection.
        const_cast<SelectionEvent*>(this)->setData(rt::Value(core::Selection::create()));
    }
    return data().as<core::ISelection>();
}

void SelectionEvent::setSelection(const core::ISelectionPtr& selection)
{
    setData(rt::toValue(selection));
}

rt::Value SelectionEvent::selectedItem() const
{
    const core::ISelectionPtr current = selection();
    return current ? current->selectedItem() : rt::Value::null();
}

void SelectionEvent::setSelectedItem(const rt::Value& item)
{
    // Changes the selection in place; the data slot is not replaced, so clones and the sender's
    // own selection object see the new item.
    if (const core::ISelectionPtr current = selection())
        current->setSelectedItem(item);
}

rt::VectorPtr SelectionEvent::selectedItems() const
{
    const core::ISelectionPtr current = selection();
    return current ? current->selectedItems() : nullptr;
}

void SelectionEvent::setSelectedItems(const rt::VectorPtr& items)
{
    if (const core::ISelectionPtr current = selection())
        current->setSelectedItems(items);
}

rt::EventPtr SelectionEvent::clone() const
{
    // Reading through selection() first fills a cleared slot, so original and copy share one
    // object. The constructor's toSelection then passes it through unchanged.
    const core::ISelectionPtr shared = selection();
    return rt::makeEvent<SelectionEvent>(type(), shared ? rt::toValue(shared) : data(), context(), bubbles(),
                                         cancelable());
}

QString SelectionEvent::toString() const
{
    return formatToString(QStringLiteral("SelectionEvent"),
                          {QStringLiteral("type"), QStringLiteral("bubbles"), QStringLiteral("cancelable"),
                           QStringLiteral("eventPhase"), QStringLiteral("data")});
}

} // namespace os::kernel::event
