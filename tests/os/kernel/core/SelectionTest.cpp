/*
 * Checks a selection as a list whose first item is the selected one. Tests create it over an
 * array, change it through the selection calls or the list calls, and read the result from the
 * selection or from that array, which stays its storage. The fixture collects the "selection"
 * events, so one test can also count what a change sends.
 */
#include "os/kernel/core/Selection.h"

#include "os/kernel/KernelTestSupport.h"
#include "os/kernel/event/SelectionEvent.h"
#include "rt/collections/CollectionEvent.h"
#include "rt/core/PlainObject.h"

namespace {

using os::kernel::core::Selection;
using os::kernel::event::SelectionEvent;

struct SelectionTest : kerneltest::KernelTest {
    // Every "selection" event that the selection dispatches on itself.
    void watch(const std::shared_ptr<Selection>& selection)
    {
        selection->addEventListener(SelectionEvent::SELECTION, listener);
    }

    std::vector<std::shared_ptr<SelectionEvent>> events;
    // An event of another class is stored as a null pointer, which is why the test asserts on the
    // entry before using it.
    rt::Listener listener = rt::Listener::function(
        [this](const rt::EventPtr& event) { events.push_back(std::dynamic_pointer_cast<SelectionEvent>(event)); });
};

TEST_F(SelectionTest, TheFirstItemIsReplacedOrAdded)
{
    const auto three = Selection::create(rt::Array::of({"a", "b", "c"}));
    EXPECT_EQ(three->selectedItem().toString(), "a");
    // Replaces index 0 and leaves the rest, so a,b,c becomes x,b,c; on the empty selection below
    // the same call appends.
    three->setSelectedItem("x");
    EXPECT_EQ(three->source()->join(), "x,b,c");

    const auto empty = Selection::create();
    EXPECT_TRUE(empty->selectedItem().isNull());
    empty->setSelectedItem("x");
    EXPECT_EQ(empty->length(), 1);
    EXPECT_EQ(empty->selectedItem().toString(), "x");
}

TEST_F(SelectionTest, SelectedItemsAreANewVectorAndReplaceEverything)
{
    const auto storage = rt::Array::of({1, 2, 3});
    const auto selection = Selection::create(storage);
    const rt::VectorPtr items = selection->selectedItems();
    EXPECT_EQ(items->join(), "1,2,3");
    items->push(4);
    EXPECT_EQ(selection->length(), 3) << "the vector is a copy";

    selection->setSelectedItems(rt::Vector::create("Object", {"p", "q"}));
    EXPECT_EQ(storage->join(), "p,q") << "the array handed in is the storage";
    // The new items come from the selection itself. They are a separate vector, so emptying the
    // storage before refilling it cannot lose them.
    selection->setSelectedItems(selection->selectedItems());
    EXPECT_EQ(storage->join(), "p,q");
}

TEST_F(SelectionTest, ListMembers)
{
    const auto item = rt::PlainObject::create();
    const auto selection = Selection::create(rt::Array::of({"a", rt::Value(item)}));
    EXPECT_TRUE(selection->isSelected(rt::Value(item)));
    // Items are matched by identity: another empty object is not the selected one.
    EXPECT_FALSE(selection->isSelected(rt::Value(rt::PlainObject::create())));
    EXPECT_TRUE(selection->removeItem("a"));
    EXPECT_FALSE(selection->removeItem("a"));
    EXPECT_EQ(selection->length(), 1);

    selection->addAll(rt::ArrayList::create(rt::Array::of({"b", "c"})));
    // The list is item,b,c at this point; inserting at 1 gives item,x,y,b,c, hence "x" at index 1
    // and "c" at 4.
    selection->addAllAt(rt::ArrayList::create(rt::Array::of({"x", "y"})), 1);
    EXPECT_EQ(selection->toArray()->length(), 5);
    EXPECT_EQ(selection->getItemAt(1).toString(), "x");
    EXPECT_EQ(selection->getItemAt(4).toString(), "c");
    // The source is also the target, so the items to add must be settled before the list grows: 5
    // become 10 and the call ends.
    selection->addAll(selection);
    EXPECT_EQ(selection->length(), 10) << "a selection adds its own items once";
}

TEST_F(SelectionTest, EachChangeIsOneSelectionEventCarryingTheSelection)
{
    const auto selection = Selection::create(rt::Array::of({"a", "b"}));
    watch(selection);
    selection->addItem("c");
    ASSERT_EQ(events.size(), 1u);
    ASSERT_TRUE(events[0]);
    EXPECT_EQ(events[0]->type(), "selection");
    EXPECT_EQ(std::dynamic_pointer_cast<Selection>(events[0]->selection()), selection);
    EXPECT_EQ(events[0]->target().get(), selection.get());

    // Drops the event from addItem, so the four calls below are counted from zero.
    events.clear();
    selection->setItemAt("z", 0);
    selection->removeItemAt(0);
    selection->removeAll();
    // Swapping the whole source counts as one change, like removing everything, whatever number of
    // items is involved.
    selection->setSource(rt::Array::of({"n"}));
    EXPECT_EQ(events.size(), 4u) << "replace, remove, reset, reset";
}

} // namespace
