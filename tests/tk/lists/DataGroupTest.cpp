/*
 * Drives a DataGroup on a stage and checks which row renderers exist, what they show and where
 * they sit. Each test gives the group items and a layout, calls validate() so that the pending
 * work is done, and then reads the renderers through activeRenderers(), getElementAt() or the
 * children. The rows count their own construction, which is how the tests tell a recycled row from
 * a new one. Expected positions follow from a gap of zero and a row height of 20 unless an item
 * asks for another.
 */
#include "tk/lists/DataGroup.h"

#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/core/ClassFactory.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"
#include "tk/QStringPrinter.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/layouts/TileLayout.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/lists/ItemRenderer.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

// A row 100 wide whose height is the item's "h" (20 when the item has none);
// it counts the rows ever made.
class Row : public ItemRenderer {
    RT_OBJECT
public:
    Row() { ++made; }
    // The count is static and so outlives a test: SetUp() sets it back to zero, and the tile test
    // does so again for each of its cases.
    static inline int made = 0;
    int dataChanges = 0;
    QString tag;

protected:
    void dataChanged() override
    {
        // The height depends on the item, so a new item must ask for a new measure; a recycled row
        // could otherwise keep the height of the item it showed before.
        ++dataChanges;
        invalidateSize();
    }
    void measure() override
    {
        setMeasuredWidth(100);
        // Most tests use numbers or strings as items, so "h" is read from objects only. An item
        // without it leaves a value that is not a number, and the row falls back to 20.
        const rt::Value h = data().isObject() ? data().get(QStringLiteral("h")) : rt::Value();
        setMeasuredHeight(h.isNumber() ? h.toNumber() : 20);
    }
};

} // namespace

RT_DEFINE_CLASS(Row, "tk.test::DataGroupRow", b)
{
    // Exposing the tag by name lets the property objects of the class factories in
    // RendererSourcesPerItem preset it.
    b.base<ItemRenderer>().field("tag", &Row::tag);
}

namespace {

// Does the pending layout work now instead of waiting for a frame. Call it between a change and a
// look at the renderers, since the group makes and moves them during validation and not when the
// change is made.
void validate()
{
    LayoutManager::getInstance().validateNow();
}

// Makes a list in which each item equals its index, so a renderer that shows the wrong item is
// found by comparing its data with its key in shown().
rt::ArrayListPtr numbers(int count)
{
    auto list = rt::make<rt::ArrayList>();
    for (int i = 0; i < count; ++i)
        list->addItem(i);
    return list;
}

// Holds a group whose rows touch each other: with the gap at zero, row i of plain items starts at
// i * 20. No size is set here, so a test that wants a limited view sets the height itself.
class DataGroupTest : public ::testing::Test {
protected:
    StageRootPtr stage = rt::make<StageRoot>();
    std::shared_ptr<DataGroup> group = rt::make<DataGroup>();
    std::shared_ptr<VerticalLayout> layout = rt::make<VerticalLayout>();

    void SetUp() override
    {
        Row::made = 0;
        layout->setGap(0);
        group->setLayout(layout);
        group->setItemRenderer(Row::staticClass().value());
        stage->addChild(group);
    }

    // Item index -> the data its renderer shows, for every renderer made now.
    std::map<int, int> shown() const
    {
        // The result is a sorted snapshot: its first key is the topmost row, and later scrolling
        // does not change it. The cast is used unchecked, so each active renderer must be a Row,
        // and its item a number for toInt() to mean anything.
        std::map<int, int> map;
        for (const auto& [index, renderer] : group->activeRenderers())
            map[index] = std::dynamic_pointer_cast<Row>(renderer)->data().toInt();
        return map;
    }
};

TEST_F(DataGroupTest, WithoutVirtualLayoutEveryItemHasItsRendererInItemOrder)
{
    auto list = numbers(2);
    group->setDataProvider(list);
    validate();
    ASSERT_EQ(group->numChildren(), 2);
    auto second = std::dynamic_pointer_cast<Row>(group->getElementAt(1));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->data().toInt(), 1);
    EXPECT_EQ(second->itemIndex(), 1);
    EXPECT_EQ(second->label(), QStringLiteral("1"));
    EXPECT_EQ(second->owner(), group.get());
    EXPECT_EQ(second->y(), 20);

    // The items are now 7, 0, 1, so the renderer held in `second`, which shows the item 1, moves
    // from index 1 to index 2.
    list->addItemAt(7, 0);
    EXPECT_EQ(group->numElements(), 3) << "the elements are the items";
    EXPECT_EQ(group->numChildren(), 2) << "renderers follow at the next commit";
    validate();
    ASSERT_EQ(group->numChildren(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(group->getChildAt(i).get(), group->getElementAt(i)->displayObject()) << "children in item order";
        EXPECT_EQ(group->itemOf(group->getChildAt(i).get()).toInt(), list->getItemAt(i).toInt());
    }
    EXPECT_EQ(second->itemIndex(), 2) << "the shifted row learns its index";
    // No height was set, so the group takes that of its content: 3 rows * 20 = 60.
    EXPECT_EQ(group->height(), 60);

    // Index 1 holds the item 0, so 7 and 1 remain.
    list->removeItemAt(1);
    validate();
    EXPECT_EQ(group->numChildren(), 2);
    EXPECT_EQ(shown(), (std::map<int, int>{{0, 7}, {1, 1}}));
    // Two rows came with the first items and one with the inserted 7; the removal made none.
    EXPECT_EQ(Row::made, 3) << "existing rows stay";
}

TEST_F(DataGroupTest, RendererSourcesPerItem)
{
    // Components among the items are shown as they are; a class factory
    // presets properties; a renderer function picks per item.
    auto element = rt::make<Row>();
    auto factory = rt::make<rt::ClassFactory>(&Row::staticClass());
    factory->setProperties(rt::PlainObject::create({{QStringLiteral("tag"), QStringLiteral("preset")}}));
    group->setItemRenderer(factory);
    auto list = rt::make<rt::ArrayList>();
    list->addItem(element);
    list->addItem(QStringLiteral("plain"));
    list->addItem(QStringLiteral("special"));
    group->setDataProvider(list);
    validate();
    EXPECT_EQ(group->getElementAt(0), IVisualElementPtr(element));
    auto plain = std::dynamic_pointer_cast<Row>(group->getElementAt(1));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->tag, QStringLiteral("preset"));

    auto special = rt::make<rt::ClassFactory>(&Row::staticClass());
    special->setProperties(rt::PlainObject::create({{QStringLiteral("tag"), QStringLiteral("special")}}));
    // The function returns a factory for "special" and an empty value otherwise. An empty value
    // sends the item back to the group's own item renderer, so "plain" still gets the "preset"
    // tag. The lambda holds its own copy of the factory pointer.
    group->setItemRendererFunction(rt::Function::of([special](const rt::ValueList& args) -> rt::Value {
        return args[0].toString() == QStringLiteral("special") ? rt::Value(special) : rt::Value();
    }));
    validate();
    EXPECT_EQ(std::dynamic_pointer_cast<Row>(group->getElementAt(1))->tag, QStringLiteral("preset"));
    EXPECT_EQ(std::dynamic_pointer_cast<Row>(group->getElementAt(2))->tag, QStringLiteral("special"));
}

TEST_F(DataGroupTest, VirtualLayoutMakesOnlyTheRowsInViewAndRecyclesThem)
{
    layout->setUseVirtualLayout(true);
    // The view is 400 high and a row 20, so 20 rows fill it exactly.
    group->setHeight(400);
    group->setWidth(100);
    group->setClipAndEnableScrolling(true);
    auto list = numbers(10000);
    group->setDataProvider(list);
    validate();
    EXPECT_EQ(group->numElements(), 10000);
    // 10000 items * 20 = 200000, although only the rows in view were made: the layout takes the
    // typical row's height for the others.
    EXPECT_EQ(group->contentHeight(), 200000);
    EXPECT_EQ(shown().size(), 20u);
    const int madeAtTop = Row::made;
    EXPECT_LE(madeAtTop, 21) << "the rows in view, and one measured as the typical row";

    // 100000 / 20 = 5000, so the view starts exactly at row 5000 and ends with row 5019. No row of
    // the first view is still in it, so all 20 have to show another item.
    group->setVerticalScrollPosition(100000);
    validate();
    const auto middle = shown();
    ASSERT_EQ(middle.size(), 20u);
    EXPECT_EQ(middle.begin()->first, 5000);
    for (const auto& [index, data] : middle)
        EXPECT_EQ(data, index) << "a recycled row shows its new item";
    EXPECT_EQ(Row::made, madeAtTop) << "scrolling reuses the rows that left the view";
    EXPECT_LE(group->numChildren(), 21);
    EXPECT_EQ(layout->firstIndexInView(), 5000);
    EXPECT_EQ(layout->lastIndexInView(), 5019);
    auto row = std::dynamic_pointer_cast<Row>(group->getElementAt(5003));
    ASSERT_TRUE(row);
    // 5003 * 20 = 100060: rows are placed in content coordinates, whatever the scroll position.
    EXPECT_EQ(row->y(), 100060);
    EXPECT_EQ(row->itemIndex(), 5003);

    // Items above the view move every row down by one.
    list->addItemAt(-1, 0);
    validate();
    EXPECT_EQ(group->contentHeight(), 200020);
    // The item -1 now sits at index 0, so index i shows i - 1. The scroll position stays the same,
    // so the view still holds the same indices, each with another item.
    for (const auto& [index, data] : shown())
        EXPECT_EQ(data, index - 1);
    // The row held since before the insertion must agree with itself: its index is one more than
    // its number, whichever item it shows now.
    EXPECT_EQ(row->itemIndex(), row->data().toInt() + 1);
    EXPECT_EQ(Row::made, madeAtTop);
}

TEST_F(DataGroupTest, VirtualRowsOfVaryingHeightPlaceTheRowsBelowThem)
{
    layout->setUseVirtualLayout(true);
    group->setHeight(100);
    group->setWidth(100);
    auto list = rt::make<rt::ArrayList>();
    for (int i = 0; i < 50; ++i)
        list->addItem(rt::PlainObject::create({{QStringLiteral("h"), i == 1 ? 50 : 20}}));
    group->setDataProvider(list);
    validate();
    // Rows 0..3 are in view (20 + 50 + 20 + 20 > 100): the tall one pushes the rest down.
    EXPECT_EQ(shown().size(), 4u);
    // Row 2 starts below rows 0 and 1: 20 + 50 = 70.
    EXPECT_EQ(group->getElementAt(2)->getLayoutBoundsY(), 70);
    // 49 rows of 20 and one of 50 give 1030. Rows not made yet count with the typical height of
    // 20, which here is also their true one.
    EXPECT_EQ(group->contentHeight(), 50 * 20 + 30);
    // Row 10 starts at 10 * 20 + 30 = 230 and ends at 250. The view ends at 100, so the smallest
    // scroll that shows the whole row is 150.
    EXPECT_EQ(layout->getVerticalScrollPositionDelta(10), 10 * 20 + 30 + 20 - 100) << "row 10 ends at 250";
}

TEST_F(DataGroupTest, AVirtualTileLayoutMakesOnlyTheCellsInView)
{
    // One row of 200 x 300 pages, as a gallery lays them out, and a grid of
    // three columns whose cells take the typical row's 100 x 20.
    struct Case {
        QString orientation;
        double columnWidth, rowHeight;
        int requestedRows, requestedColumns;
        double width, height, scrollX, scrollY;
        // The indices whose cells touch the view, in ascending order; a cell that is only partly
        // visible counts.
        std::vector<int> inView;
        QSizeF content;
    };
    // With 200 wide pages a scroll of 500 shows 500 to 700, which cuts pages 2 and 3. In the grid,
    // 1000 items in three columns need 334 rows, so the content is 334 * 20 = 6680 high. A scroll
    // of 50 shows 50 to 90, which touches rows 2, 3 and 4, that is items 6 to 14.
    const std::vector<Case> cases = {
        {"columns", 200, 300, 1, -1, 200, 300, 0, 0, {0}, {200000, 300}},
        {"columns", 200, 300, 1, -1, 200, 300, 400, 0, {2}, {200000, 300}},
        {"columns", 200, 300, 1, -1, 200, 300, 500, 0, {2, 3}, {200000, 300}},
        {"columns", 200, 300, 1, -1, 200, 300, 199800, 0, {999}, {200000, 300}},
        {"rows", NAN, NAN, -1, 3, 300, 40, 0, 0, {0, 1, 2, 3, 4, 5}, {300, 6680}},
        {"rows", NAN, NAN, -1, 3, 300, 40, 0, 50, {6, 7, 8, 9, 10, 11, 12, 13, 14}, {300, 6680}},
    };
    for (const Case& c : cases) {
        auto tiles = rt::make<TileLayout>();
        tiles->setOrientation(c.orientation);
        tiles->setHorizontalGap(0);
        tiles->setVerticalGap(0);
        tiles->setColumnWidth(c.columnWidth);
        tiles->setRowHeight(c.rowHeight);
        tiles->setRequestedRowCount(c.requestedRows);
        tiles->setRequestedColumnCount(c.requestedColumns);
        tiles->setUseVirtualLayout(true);
        group->setLayout(tiles);
        group->setWidth(c.width);
        group->setHeight(c.height);
        group->setDataProvider(numbers(1000));
        // The count starts before the first validation, so it covers the rows made at the old
        // scroll position as well as those made after scrolling.
        Row::made = 0;
        validate();
        // The group has been laid out with its items before it is scrolled; the second validation
        // then brings in the cells for the new position.
        group->setHorizontalScrollPosition(c.scrollX);
        group->setVerticalScrollPosition(c.scrollY);
        validate();
        std::vector<int> made;
        for (const auto& [index, data] : shown()) {
            // The map is ordered by index, so this list can be compared directly with the expected
            // one.
            made.push_back(index);
            EXPECT_EQ(data, index);
        }
        EXPECT_EQ(made, c.inView) << c.orientation.toStdString() << " at " << c.scrollX << "," << c.scrollY;
        EXPECT_EQ(QSizeF(group->contentWidth(), group->contentHeight()), c.content);
        EXPECT_LE(Row::made, int(c.inView.size()) + 2) << "the other cells are never made";
        const auto last = group->getElementAt(c.inView.back());
        ASSERT_TRUE(last);
        const int i = c.inView.back();
        const bool byColumns = c.orientation == "columns";
        const double tileW = byColumns ? c.columnWidth : 100, tileH = byColumns ? c.rowHeight : 20;
        // Pages lie side by side, so page 3 starts at x = 600. In the grid, item 14 is in column
        // 14 % 3 = 2 and row 14 / 3 = 4, which gives x = 200 and y = 80.
        EXPECT_EQ(last->getLayoutBoundsX(), (byColumns ? i : i % 3) * tileW);
        EXPECT_EQ(last->getLayoutBoundsY(), (byColumns ? 0 : i / 3) * tileH);
        // A Row measures itself 100 wide, so the 200 wide pages show that the layout stretches it.
        EXPECT_EQ(last->getLayoutBoundsWidth(), tileW) << "justified into its cell";
        // The group is emptied and validated so that no renderer of this case is left when the
        // next one counts what it makes.
        group->setDataProvider(nullptr);
        validate();
    }
}

} // namespace
