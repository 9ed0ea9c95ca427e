/*
 * Drives a List through its public calls and through pointer presses on the stage, and checks its
 * rows, selection, events and drags. The fixture records the selection events as lines of text, so
 * a test can compare both what was sent and in which order. Rows are 40 high and the list sits at
 * the stage's origin, so an unscrolled press at y lands on row y / 40. Renderers are looked up
 * anew by index after scrolling, because rows are recycled. The last test leaves the list out and
 * checks a single ItemRenderer and its states.
 */
#include "tk/lists/List.h"

#include "rt/collections/ArrayList.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/TestClock.h"
#include "tk/QStringPrinter.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/DragEvent.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/input/DragManager.h"
#include "tk/input/DragSource.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/LabelItemRenderer.h"
#include "tk/lists/Scroller.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

// A 360 x 400 list at the stage's origin whose rows are 40 high.
class ListTest : public ::testing::Test {
protected:
    // Declared first, so the clock exists before the stage and the list are made and is destroyed
    // after them. Time passes only when a test advances it.
    rt::TestClock clock;
    StageRootPtr stage = rt::make<StageRoot>();
    ListPtr list = rt::make<List>();
    QStringList log;

    void SetUp() override
    {
        stage->setStageSize(360, 640);
        auto rows = rt::make<VerticalLayout>();
        rows->setGap(0);
        rows->setRowHeight(40);
        // With variable heights off, each row is taken as 40 high without being measured, so row i
        // starts at i * 40.
        rows->setVariableRowHeight(false);
        rows->setHorizontalAlign(QStringLiteral("contentJustify"));
        list->setLayout(rows);
        list->setWidth(360);
        list->setHeight(400);
        stage->addChild(list);
        for (const QString& type : {IndexChangeEvent::CHANGING, IndexChangeEvent::CHANGE, ComponentEvent::VALUE_COMMIT})
            list->addEventListener(type, rt::Listener::function([this](const rt::EventPtr& e) {
                                       QString line = e->type();
                                       // An index change is logged with its indices, as in "change
                                       // 2>1". The cast gives null for valueCommit, which is
                                       // logged by its type alone.
                                       if (const auto* c = dynamic_cast<const IndexChangeEvent*>(e.get()))
                                           line += QStringLiteral(" %1>%2").arg(c->oldIndex).arg(c->newIndex);
                                       log.append(line);
                                   }));
    }

    static void validate() { LayoutManager::getInstance().validateNow(); }

    // Makes a new object for each row, so a test can tell by identity, and not just by label, that
    // a selection or a renderer still belongs to the same item.
    static rt::ArrayListPtr items(int count)
    {
        auto list = rt::make<rt::ArrayList>();
        for (int i = 0; i < count; ++i)
            list->addItem(rt::PlainObject::create({{QStringLiteral("label"), QStringLiteral("Row %1").arg(i)}}));
        return list;
    }

    // Index -> the row that shows it, for the rows that exist.
    std::map<int, std::shared_ptr<LabelItemRenderer>> rows() const
    {
        std::map<int, std::shared_ptr<LabelItemRenderer>> map;
        // A renderer of another class is kept as a null pointer, so a test that goes through the
        // rows can notice it.
        for (const auto& [index, renderer] : list->dataGroup()->activeRenderers())
            map[index] = std::dynamic_pointer_cast<LabelItemRenderer>(renderer);
        return map;
    }

    // Presses and releases at one point, given in stage coordinates. With no movement between the
    // two, the press can become neither a scroll nor a drag.
    void tap(double x, double y)
    {
        stage->mouseDown(x, y);
        stage->mouseUp(x, y);
    }
    // Sets the position directly on the data group, without a pointer or any settling, and
    // validates so that the rows for the new position exist on return.
    void scrollTo(double position)
    {
        list->dataGroup()->setVerticalScrollPosition(position);
        validate();
    }
};

TEST_F(ListTest, AVirtualListOfTenThousandMakesOnlyTheRowsInView)
{
    auto data = items(10000);
    list->setDataProvider(data);
    validate();
    ASSERT_TRUE(list->scroller());
    EXPECT_EQ(list->dataGroup()->contentHeight(), 400000);
    // 400 / 40 = 10 rows fill the view. The test never asks for a virtual layout: the list sees to
    // that itself.
    EXPECT_EQ(rows().size(), 10u);

    // 200000 / 40 = 5000, so the view shows rows 5000 to 5009.
    scrollTo(200000);
    const auto middle = rows();
    ASSERT_EQ(middle.size(), 10u);
    EXPECT_EQ(middle.begin()->first, 5000);
    EXPECT_EQ(middle.rbegin()->first, 5009);
    for (const auto& [index, row] : middle) {
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->data().strictEquals(data->getItemAt(index))) << index;
        EXPECT_EQ(row->itemIndex(), index);
        EXPECT_EQ(row->labelDisplay()->text(), QStringLiteral("Row %1").arg(index));
        EXPECT_EQ(row->owner(), list.get()) << "the list owns its rows";
        EXPECT_EQ(row->y(), index * 40);
    }
    EXPECT_LE(list->dataGroup()->numChildren(), 21) << "rows in view, a pool of the same size at most";

    // The third row in view (index 5002) is tapped; rows recycled later still mark it.
    tap(100, 2 * 40 + 20);
    // The press at y = 100 hits the third row of the view, and 5000 + 2 = 5002.
    EXPECT_EQ(list->selectedIndex(), 5002);
    EXPECT_TRUE(rows().at(5002)->selected());
    scrollTo(0);
    // These rows may include the very renderer that was marked a moment ago, so the mark has to be
    // cleared when a row takes another item.
    for (const auto& [index, row] : rows())
        EXPECT_FALSE(row->selected()) << index;
    // One row less than before: the view starts at 4999, so item 5002 now sits fourth and not
    // third. A mark that stuck to a place in the view would show up on the wrong row.
    scrollTo(200000 - 40);
    for (const auto& [index, row] : rows())
        EXPECT_EQ(row->selected(), index == 5002) << index;
}

TEST_F(ListTest, ChangeComesOnlyFromTheUser)
{
    list->setDataProvider(items(5));
    validate();
    list->setSelectedIndex(2);
    // A selection set by code sends valueCommit alone. The row is marked at once, with no
    // validation in between.
    EXPECT_EQ(log, QStringList{"valueCommit"});
    EXPECT_TRUE(rows().at(2)->selected());

    log.clear();
    tap(100, 60);
    // The press at y = 60 is on row 1. The order matters: "changing" comes while the change can
    // still be refused, the other two once it is done.
    EXPECT_EQ(log, (QStringList{"changing 2>1", "change 2>1", "valueCommit"}));
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_FALSE(rows().at(2)->selected());
    EXPECT_EQ(list->selectedItem().get(QStringLiteral("label")).toString(), QStringLiteral("Row 1"));

    log.clear();
    tap(100, 60);
    EXPECT_TRUE(log.isEmpty()) << "tapping the selected row keeps it";

    // A press that becomes a scroll selects nothing.
    stage->mouseDown(100, 140);
    stage->mouseMove(100, 150, true);
    stage->mouseMove(100, 200, true);
    stage->mouseUp(100, 200);
    // Five rows fill 200 of the 400, so pulling down goes past the top and has to spring back. The
    // clock runs beyond that time, so that a late selection would be logged and the rows are back
    // in place for the next tap.
    clock.advance(Scroller::SETTLE_DURATION + 50);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(list->selectedIndex(), 1);

    // A "changing" listener may refuse.
    list->addEventListener(IndexChangeEvent::CHANGING,
                           rt::Listener::function([](const rt::EventPtr& e) { e->preventDefault(); }));
    // The press is on row 3. The logging listener still records "changing", but neither "change"
    // nor "valueCommit" follows, and the old index stays.
    tap(100, 140);
    EXPECT_EQ(log, QStringList{"changing 1>3"});
    EXPECT_EQ(list->selectedIndex(), 1);
}

TEST_F(ListTest, ADraggedRowCarriesTheSelectedItemsInListOrder)
{
    list->setDataProvider(items(5));
    list->setAllowMultipleSelection(true);
    // Row 3 is given before row 1 so that the selection's order differs from the list's; the drag
    // must still carry "Row 1,Row 3".
    list->setSelectedIndices({3, 1});
    validate();
    QStringList started;
    list->addEventListener(DragEvent::DRAG_START, rt::Listener::function([&](const rt::EventPtr& e) {
                               const auto drag = std::static_pointer_cast<DragEvent>(e);
                               QStringList labels;
                               // The items come as a sequence under the list's own format. With
                               // any other kind of value the labels stay empty, and the comparison
                               // with the expected text fails.
                               if (const auto* rows = dynamic_cast<const rt::Sequence*>(
                                       drag->dragSource->dataForFormat(List::ITEMS_BY_INDEX).objectPtr()))
                                   for (const rt::Value& item : rows->items())
                                       labels << item.get(QStringLiteral("label")).toString();
                               started << labels.join(QLatin1Char(','));
                           }));
    struct Case {
        const char* what;
        bool enabled;
        double y, moveBy;
        QString expected;
    };
    // y = 140 is on row 3, which is selected, and y = 20 on row 0, which is not. The last case
    // moves one less than the threshold, so the press does not become a drag.
    const Case cases[] = {
        {"not enabled", false, 140, 10, ""},
        {"a selected row: the selection", true, 140, 10, "Row 1,Row 3"},
        {"an unselected row: that row", true, 20, 10, "Row 0"},
        {"below the threshold", true, 20, List::DRAG_THRESHOLD - 1, ""},
    };
    for (const Case& c : cases) {
        started.clear();
        list->setDragEnabled(c.enabled);
        stage->mouseDown(100, c.y);
        // The pointer moves sideways, so it stays on the row it pressed.
        stage->mouseMove(100 + c.moveBy, c.y, true);
        EXPECT_EQ(started.join(QLatin1Char('|')), c.expected) << c.what;
        // An empty text could also come from a drag that started without items, so the drag
        // manager is asked as well.
        EXPECT_EQ(DragManager::isDragging(), !c.expected.isEmpty()) << c.what;
        // The rows end at y = 200. A tap on a row would toggle it in a multiple selection and
        // change what the next case starts with.
        stage->mouseUp(100, 360); // off the rows: no tap
    }

    list->addEventListener(DragEvent::DRAG_START,
                           rt::Listener::function([](const rt::EventPtr& e) { e->preventDefault(); }));
    stage->mouseDown(100, 20);
    stage->mouseMove(120, 20, true);
    EXPECT_FALSE(DragManager::isDragging()) << "a prevented start drags nothing";
    stage->mouseUp(100, 360);
}

TEST_F(ListTest, SelectionFollowsTheItems)
{
    list->setSelectedIndex(2); // before there are items: applied when they come
    auto data = items(5);
    list->setDataProvider(data);
    validate();
    EXPECT_EQ(list->selectedIndex(), 2);
    const rt::Value chosen = list->selectedItem();

    data->addItemAt(rt::PlainObject::create({{QStringLiteral("label"), QStringLiteral("new")}}), 0);
    validate();
    // An item inserted above the selected one moves the index from 2 to 3, while the selected item
    // stays the same object.
    EXPECT_EQ(list->selectedIndex(), 3);
    EXPECT_TRUE(list->selectedItem().strictEquals(chosen));
    EXPECT_TRUE(rows().at(3)->selected());
    EXPECT_FALSE(rows().at(2)->selected());

    data->removeItemAt(3);
    // Removing the selected item clears the selection at once; no validation is needed for the
    // index.
    EXPECT_EQ(list->selectedIndex(), List::NO_SELECTION);
    list->setRequireSelection(true);
    // Requiring a selection when there is none picks the first item immediately.
    EXPECT_EQ(list->selectedIndex(), 0);
    data->removeAll();
    data->addItem(QStringLiteral("only"));
    EXPECT_EQ(list->selectedIndex(), 0) << "a required selection comes back with the items";

    // Multiple selection: each tap adds or removes its row, the latest first.
    list->setDataProvider(items(5));
    list->setAllowMultipleSelection(true);
    validate();
    // A selection is still required, so the new items start with row 0 selected. Tapping rows 1
    // and 3 puts each in front, giving 3, 1, 0; tapping row 1 again takes out just that one.
    tap(100, 60);
    tap(100, 140);
    EXPECT_EQ(list->selectedIndices(), (std::vector<int>{3, 1, 0}));
    tap(100, 60);
    EXPECT_EQ(list->selectedIndices(), (std::vector<int>{3, 0}));
}

TEST(ItemRendererTest, TheRowShowsItsConditionAsTheStatesItDeclares)
{
    rt::TestClock clock;
    auto stage = rt::make<StageRoot>();
    auto row = rt::make<ItemRenderer>();
    row->setStates({rt::make<State>(QStringLiteral("normal")), rt::make<State>(QStringLiteral("hovered")),
                    rt::make<State>(QStringLiteral("selected")), rt::make<State>(QStringLiteral("down")),
                    rt::make<State>(QStringLiteral("normalAndShowCaret")),
                    rt::make<State>(QStringLiteral("selectedAndShowCaret"))});
    row->setWidth(100);
    row->setHeight(40);
    stage->addChild(row);
    struct Case {
        bool selected, hovered, down, caret;
        const char* state;
    };
    // "down" wins over "selected", which wins over "hovered". The caret adds its suffix to the
    // state's name, and when that name is not declared the row falls back to "normalAndShowCaret".
    const Case cases[] = {
        {false, false, false, false, "normal"},
        {false, true, false, false, "hovered"},
        {true, true, false, false, "selected"},
        {true, false, true, false, "down"},
        {false, false, false, true, "normalAndShowCaret"},
        {true, false, false, true, "selectedAndShowCaret"},
        {false, true, false, true, "normalAndShowCaret"}, // no "hoveredAndShowCaret" declared
    };
    // Each case sets all four conditions, so nothing carries over from the one before. The state
    // is read after validation, where the row brings it up to date.
    for (const Case& c : cases) {
        row->setSelected(c.selected);
        row->setHovered(c.hovered);
        row->setDown(c.down);
        row->setShowsCaret(c.caret);
        LayoutManager::getInstance().validateNow();
        EXPECT_EQ(row->currentState(), QString::fromLatin1(c.state));
    }

    // A press shows "down" until the release; a scroll that takes the press over ends it too.
    row->setSelected(false);
    row->setShowsCaret(false);
    row->setHovered(false);
    stage->mouseDown(10, 10);
    LayoutManager::getInstance().validateNow();
    EXPECT_EQ(row->currentState(), QStringLiteral("down"));
    stage->mouseUp(10, 10);
    LayoutManager::getInstance().validateNow();
    // The hover was switched off by hand above; it is back because the press brought the pointer
    // over the row, and it remains there after the release.
    EXPECT_EQ(row->currentState(), QStringLiteral("hovered"));
}

} // namespace
