/*
 * Covers how a selection event turns its data into a selection and how later changes reach that
 * selection. The kind of data decides whether storage is shared or copied, so the cases add an
 * item through the event and then look at the original collection. Setters work on the selection
 * currently held, and a clone holds the same one as its original.
 */
#include "os/kernel/event/SelectionEvent.h"

#include "os/kernel/KernelTestSupport.h"
#include "os/kernel/core/Selection.h"
#include "rt/core/PlainObject.h"

namespace {

using os::kernel::core::ISelection;
using os::kernel::core::Selection;
using os::kernel::event::SelectionEvent;

struct SelectionEventTest : kerneltest::KernelTest {
    // The fixed context "check box" lets the clone test see that the context is carried over.
    static std::shared_ptr<SelectionEvent> make(const rt::Value& data)
    {
        return rt::makeEvent<SelectionEvent>(SelectionEvent::SELECTION, data, "check box");
    }
};

TEST_F(SelectionEventTest, DataBecomeASelection)
{
    // A selection is kept itself.
    const auto existing = Selection::create();
    EXPECT_EQ(std::dynamic_pointer_cast<Selection>(make(rt::Value(existing))->selection()), existing);

    // An array becomes the storage: adding through the event reaches it.
    const auto array = rt::Array::of({"a"});
    // The event is a temporary, but the array outlives it and shows the added item: "a" becomes
    // "a,b".
    make(rt::Value(array))->selection()->addItem("b");
    EXPECT_EQ(array->join(), "a,b");

    // A list or a vector is copied.
    const auto list = rt::ArrayList::create(rt::Array::of({"a"}));
    const auto vector = rt::Vector::create("String", {"a"});
    for (const rt::Value& collection : {rt::Value(list), rt::Value(vector)}) {
        const auto selection = make(collection)->selection();
        selection->addItem("b");
        // The selection holds "a" and "b", while the list and vector checked below still have one
        // item each.
        EXPECT_EQ(selection->length(), 2);
    }
    EXPECT_EQ(list->length(), 1);
    EXPECT_EQ(vector->length(), 1);

    // Anything else is the one item of a new selection, null included.
    const auto item = rt::PlainObject::create();
    const auto single = make(rt::Value(item));
    EXPECT_EQ(single->selectedItem().objectPtr(), item.get());
    EXPECT_EQ(single->selectedItems()->length(), 1);
    // With no data given the value is null, which counts as one item. The selection therefore has
    // length 1, not 0.
    const auto empty = rt::makeEvent<SelectionEvent>(SelectionEvent::SELECTION);
    ASSERT_EQ(empty->selection()->length(), 1);
    EXPECT_TRUE(empty->selectedItem().isNull());
    EXPECT_FALSE(empty->action());
}

TEST_F(SelectionEventTest, AClearedSelectionReadsAsANewEmptyOne)
{
    const auto event = make("x");
    event->setSelection(nullptr);
    const auto fresh = event->selection();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->length(), 0);
    EXPECT_EQ(event->selection(), fresh) << "stored, not made at every read";

    const auto other = Selection::create(rt::Array::of({1, 2}));
    event->setSelection(other);
    // The setter refills the selection already held instead of replacing it: other goes from "1,2"
    // to "3", then to "4" below.
    event->setSelectedItems(rt::Vector::create("Object", {3}));
    EXPECT_EQ(other->source()->join(), "3");
    event->setSelectedItem(4);
    EXPECT_EQ(other->source()->join(), "4");
}

TEST_F(SelectionEventTest, ACloneSharesTheSelection)
{
    const auto event = make("x");
    const auto copy = std::dynamic_pointer_cast<SelectionEvent>(event->clone());
    ASSERT_TRUE(copy);
    // Because the pointer is shared, an item added through the clone is also seen through the
    // original event.
    EXPECT_EQ(copy->selection(), event->selection());
    EXPECT_EQ(copy->context().toString(), "check box");
    EXPECT_EQ(copy->type(), "selection");
    EXPECT_FALSE(copy->action());
}

} // namespace
