// The constraint layout on boxes of chosen sizes: its columns and rows, the
// merge of named records, the per-pass parse, measuring and placing, percent
// sharing, and its errors.

#include "os/ui/layout/ConstraintLayout.h"

#include "os/ui/UiTestSupport.h"
#include "os/ui/layout/Constraint.h"
#include "rt/log/LogCapture.h"
#include "tk/layouts/LayoutFixture.h"

namespace {

using os::ui::layout::Constraint;
using os::ui::layout::ConstraintLayout;
using tk::ConstraintColumn;
using tk::ConstraintRow;
using tklayouttest::arrange;
using tklayouttest::Item;
using tklayouttest::NaN;
using tklayouttest::Rect4;

using ConstraintLayoutTest = uitest::UiTest;

// Gives the ids in the order of the columns, so one comparison checks both which columns there are
// and where they stand.
QStringList ids(const std::vector<tk::ConstraintColumnPtr>& columns)
{
    QStringList result;
    for (const auto& c : columns)
        result << c->id();
    return result;
}

// NaN stands for a width or percentage that is not set. A column with neither takes its size from
// its content.
std::shared_ptr<ConstraintColumn> column(const QString& id, double width = NaN, double percent = NaN)
{
    auto c = rt::make<ConstraintColumn>(id);
    c->setWidth(width);
    c->setPercentWidth(percent);
    return c;
}

// Without a second argument the row gets an undefined baseline, which leaves it with no baseline
// of its own.
std::shared_ptr<ConstraintRow> row(const QString& id, const rt::Value& baseline = rt::Value())
{
    auto r = rt::make<ConstraintRow>(id);
    r->setBaseline(baseline);
    return r;
}

TEST_F(ConstraintLayoutTest, CountsMakeNumberedColumnsAndUserColumnsReplaceOrFollowThem)
{
    const auto layout = rt::make<ConstraintLayout>();
    layout->setColumnCount(3);
    EXPECT_EQ(ids(layout->constraintColumns()), QStringList({"column0", "column1", "column2"}));
    layout->setColumnCount(1);
    // A negative count is ignored: the single column from the call before is still there.
    layout->setColumnCount(-1);
    EXPECT_EQ(ids(layout->constraintColumns()), QStringList({"column0"}));

    layout->setColumnCount(2);
    const auto replacing = column(QStringLiteral("column1"), 30);
    // The user's column1 has the id of a numbered column and takes over its place, while "extra"
    // matches none and goes to the end.
    layout->setColumns({replacing, column(QStringLiteral("extra"), 40)});
    layout->setRowCount(1);
    // The user's columns are merged at the first pass.
    auto group = rt::make<tk::Group>();
    group->setLayout(layout);
    group->setWidth(200);
    group->setHeight(100);
    // Runs the layout pass for this group at once, so the results can be read on the next line
    // without waiting for a frame.
    tk::LayoutManager::getInstance().validateClient(group.get());
    EXPECT_EQ(ids(layout->constraintColumns()), QStringList({"column0", "column1", "extra"}));
    EXPECT_EQ(layout->constraintColumns()[1], replacing);
    // The columns stand side by side from 0. The empty column0 has no width, so column1 starts at
    // 0, and with its width of 30 the next one starts at 30.
    EXPECT_EQ(replacing->x(), 0) << "column0 has no content";
    EXPECT_EQ(layout->constraintColumns()[2]->x(), 30);

    // Of two columns of one id, the later is the one named.
    layout->setConstraintColumns(std::vector{column(QStringLiteral("a"), 10), column(QStringLiteral("a"), 20)});
    auto box = tklayouttest::make(Item{});
    box->setLeft(QStringLiteral("a:0"));
    group->addElement(box);
    tk::LayoutManager::getInstance().validateClient(group.get());
    // The first "a" spans 0 to 10 and the second starts at 10. A lookup that found the earlier
    // column would have put the box at 0.
    EXPECT_EQ(box->x(), 10);
}

TEST_F(ConstraintLayoutTest, RowBaselinesMayOnlyNameTheLargestAscent)
{
    const auto layout = rt::make<ConstraintLayout>();
    layout->setConstraintRows(std::vector{row(QStringLiteral("r"), rt::Value(QStringLiteral("maxAscent:4")))});
    // The error is caught by hand because its text is checked as well. Without a throw,
    // ADD_FAILURE reports the missing error.
    try {
        layout->setConstraintRows(std::vector{row(QStringLiteral("s"), rt::Value(QStringLiteral("row1:4")))});
        ADD_FAILURE() << "no error";
    } catch (const rt::Error& error) {
        EXPECT_EQ(error.message(), "invalid baseline on row s: row1:4");
    }
    // The size is asserted first because the next line reads element 0. A refused list must leave
    // the earlier one whole, so the check of the baselines has to come before the rows are
    // replaced.
    ASSERT_EQ(layout->constraintRows().size(), 1u);
    EXPECT_EQ(layout->constraintRows()[0]->id(), "r") << "the rows stay as they were";
}

TEST_F(ConstraintLayoutTest, NamedRecordsMergeOnceIntoTheElementsOfTheirName)
{
    // "record" is the left value of the record named "a", "element" the one set on the element
    // itself, and "merged" what the element must hold after the pass.
    struct Case {
        const char* name;
        rt::Value record;
        rt::Value element;
        rt::Value merged;
    };
    const QString col = QStringLiteral("col1");
    // Two offsets add up and a boundary is kept: "col1:10" with 5 becomes "col1:15", and 10 with 5
    // becomes 15. Text on the element wins over the record. A zero or unset offset on either side
    // adds nothing, so the other value comes through unchanged.
    const Case cases[] = {
        {"boundary and offset", rt::Value(QStringLiteral("col1:10")), rt::Value(5),
         rt::Value(QStringLiteral("col1:15"))},
        {"offset", rt::Value(10), rt::Value(5), rt::Value(15)},
        {"bare boundary", rt::Value(col), rt::Value(5), rt::Value(QStringLiteral("col1:5"))},
        {"the element's own text", rt::Value(col), rt::Value(QStringLiteral("x:1")), rt::Value(QStringLiteral("x:1"))},
        {"element 0", rt::Value(QStringLiteral("col1:10")), rt::Value(0), rt::Value(QStringLiteral("col1:10"))},
        {"element unset", rt::Value(7), rt::Value::null(), rt::Value(7)},
        {"record 0", rt::Value(0), rt::Value(5), rt::Value(5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layout = rt::make<ConstraintLayout>();
        layout->setColumnCount(1);
        // The merge needs a column by the name that the records use, so col1 is added after the
        // numbered column0.
        layout->setColumns({column(col)});
        const auto record = rt::make<Constraint>();
        record->setName(QStringLiteral("a"));
        record->setLeft(c.record);
        layout->setConstraints({record});
        auto group = rt::make<tk::Group>();
        group->setLayout(layout);
        group->setWidth(100);
        group->setHeight(100);
        auto named = tklayouttest::make(Item{});
        named->setName(QStringLiteral("a"));
        named->setLeft(c.element);
        // This element has the same left value but no name, so its value must come out of the pass
        // as it went in.
        auto unnamed = tklayouttest::make(Item{});
        unnamed->setLeft(c.element);
        group->addElement(named);
        group->addElement(unnamed);
        tk::LayoutManager::getInstance().validateClient(group.get());
        const rt::Value merged = named->constraint(tk::Constraint::Left);
        // strictEquals also tells a number from a text, so a merged 15 must not come back as "15".
        EXPECT_TRUE(merged.strictEquals(c.merged)) << merged.toString().toStdString();
        EXPECT_TRUE(unnamed->constraint(tk::Constraint::Left).strictEquals(c.element)) << "no name: no record";
        // Once: a second pass merges nothing again.
        group->invalidateSize();
        tk::LayoutManager::getInstance().validateClient(group.get());
        // The merge writes its result into the element, so doing it again would add the record
        // twice: the case of 10 and 5 would give 25 instead of 15.
        EXPECT_TRUE(named->constraint(tk::Constraint::Left).strictEquals(c.merged));
    }
}

// Keeps the sizes of the parse lists while the pass runs.
class WatchedLayout : public ConstraintLayout {
public:
    // The order is other elements, column elements, row elements, the same as in the cases of the
    // test below.
    std::array<std::size_t, 3> seen{};

protected:
    // The sizes are taken before the base call, because the lists are emptied by the end of the
    // pass and nothing could be counted afterwards.
    void layoutContent(double width, double height) override
    {
        seen = {otherElements().size(), colSpanElements().size(), rowSpanElements().size()};
        ConstraintLayout::layoutContent(width, height);
    }
};

TEST_F(ConstraintLayoutTest, EachElementIsListedByTheBoundariesItNames)
{
    struct Case {
        const char* name;
        const char *left, *top, *baseline;
        std::array<std::size_t, 3> lists; // other, columns, rows
    };
    // An element can stand in several lists. With left and top on boundaries but no baseline it is
    // in all three, while a baseline on a row together with a column boundary keeps it out of the
    // other content. An element without boundaries is in the first list alone.
    const Case cases[] = {
        {"no boundary", "5", "5", nullptr, {1, 0, 0}},
        {"left, top and baseline", "c:5", "r:5", "r:2", {0, 1, 1}},
        {"left and top", "c:5", "r:5", nullptr, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layout = rt::make<WatchedLayout>();
        layout->setConstraintColumns(std::vector{column(QStringLiteral("c"))});
        layout->setConstraintRows(std::vector{row(QStringLiteral("r"))});
        Item item;
        item.left = QString::fromLatin1(c.left);
        item.top = QString::fromLatin1(c.top);
        // A null baseline leaves the item's own unset, which is not the same as an empty text.
        if (c.baseline)
            item.baseline = QString::fromLatin1(c.baseline);
        arrange(layout, {item}, 100, 100);
        EXPECT_EQ(layout->seen, c.lists);
        EXPECT_TRUE(layout->otherElements().empty()) << "dropped at the end of the pass";
    }
}

TEST_F(ConstraintLayoutTest, WithoutColumnsElementsArePlacedAgainstTheContainer)
{
    struct Case {
        const char* name;
        Item item;
        double width;
        Rect4 placed;
    };
    Item edges;
    edges.left = 10;
    edges.right = 20;
    Item half;
    half.percentWidth = 50;
    half.left = 10;
    // Copied from the 50 percent item, so it keeps the left offset of 10 and differs in the
    // percentage alone.
    Item over = half;
    over.percentWidth = 150;
    Item right;
    right.right = 10;
    Item baseline;
    baseline.baseline = 20;
    baseline.baselinePosition = 12;
    Item none;
    none.x = 7;
    none.y = 3;
    // An Item is 40 x 20 unless told otherwise. Left 10 and right 20 in 300 leave a width of 270.
    // A percentage counts from the room after the offset: half of 210 - 10 is 100, and 150 percent
    // is held to the full 200. Right 10 puts the box at 300 - 10 - 40 = 250, and baseline 20 with
    // the box's own baseline at 12 puts it at y 8.
    const Case cases[] = {
        {"left 10 right 20", edges, 300, {10, 0, 270, 20}},
        {"percent 50 with left 10", half, 210, {10, 0, 100, 20}},
        {"percent 150 with left 10", over, 210, {10, 0, 200, 20}},
        {"right 10", right, 300, {250, 0, 40, 20}},
        {"baseline 20", baseline, 300, {0, 8, 40, 20}},
        {"no offsets", none, 300, {7, 3, 40, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = arrange(rt::make<ConstraintLayout>(), {c.item}, c.width, 100);
        EXPECT_EQ(result.boxes.at(0), c.placed);
    }
}

TEST_F(ConstraintLayoutTest, MeasuresTheOtherContentByEachElementsOwnOffsets)
{
    struct Case {
        const char* name;
        std::vector<Item> items;
        double width, minWidth, height;
    };
    Item left;
    left.w = 50;
    left.left = 10;
    Item both = left;
    // With both edges tied the box can shrink to its minimum, so the two measures differ: 10 + 50
    // + 10 = 70 preferred and 10 + 30 + 10 = 50 at least. The item tied on the left alone cannot
    // shrink and measures 60 for both.
    both.right = 10;
    both.minWidth = 30;
    Item first;
    first.top = 10;
    first.bottom = 10;
    Item second;
    second.top = QStringLiteral("r:0");
    // The second item is measured from y 0 and needs 20, while the first needs 10 + 20 + 10 = 40.
    // The larger of the two is the measured height.
    second.y = 0;
    const Case cases[] = {
        {"left 10, preferred 50", {left}, 60, 60, 20},
        {"left and right 10, minimum 30", {both}, 70, 50, 20},
        {"empty", {}, 0, 0, 0},
        // The second has a row boundary: its own position, never the first's offsets.
        {"two of the other content", {first, second}, 40, 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layout = rt::make<ConstraintLayout>();
        layout->setConstraintRows(std::vector{row(QStringLiteral("r"))});
        // With NaN for both sizes the group has no size of its own and must take the one the
        // layout measures.
        const auto result = arrange(layout, c.items, NaN, NaN);
        EXPECT_EQ(result.measuredWidth, c.width);
        EXPECT_EQ(result.measuredMinWidth, c.minWidth);
        EXPECT_EQ(result.measuredHeight, c.height);
        if (c.items.empty())
            EXPECT_EQ(std::make_pair(result.contentWidth, result.contentHeight), std::make_pair(0.0, 0.0));
    }
}

TEST_F(ConstraintLayoutTest, PercentColumnsShareTheRoomLeftRoundedWithACarry)
{
    const auto layout = rt::make<ConstraintLayout>();
    // Each share is rounded and the remainder handed on. 33.4 becomes 33 and leaves 0.4, then 33.3
    // + 0.4 = 33.7 becomes 34 and leaves -0.3, and 33.3 - 0.3 becomes 33. The sum stays at 100,
    // which rounding each column by itself would not ensure.
    layout->setConstraintColumns(std::vector{column(QStringLiteral("a"), NaN, 33.4),
                                             column(QStringLiteral("b"), NaN, 33.3),
                                             column(QStringLiteral("c"), NaN, 33.3)});
    arrange(layout, {}, 100, 10);
    const auto columns = layout->constraintColumns();
    EXPECT_EQ(std::vector<double>({columns[0]->actualSize(), columns[1]->actualSize(), columns[2]->actualSize()}),
              std::vector<double>({33, 34, 33}));

    // No sharing while the room left does not exceed the minimums.
    const auto tight = rt::make<ConstraintLayout>();
    auto fixed = column(QStringLiteral("f"), 80);
    auto share = column(QStringLiteral("p"), NaN, 50);
    // The fixed column leaves 100 - 80 = 20, exactly the minimum of the other. That is not more
    // than the minimum, so the column stays at 20 and its 50 percent plays no part.
    share->setMinWidth(20);
    tight->setConstraintColumns(std::vector{fixed, share});
    arrange(tight, {}, 100, 10);
    EXPECT_EQ(share->actualSize(), 20);
}

TEST_F(ConstraintLayoutTest, AContentSizedColumnWidensForOneElementButNotForASpan)
{
    const auto layout = rt::make<ConstraintLayout>();
    auto sized = column(QStringLiteral("a"));
    sized->setMaxWidth(100);
    auto next = column(QStringLiteral("b"));
    layout->setConstraintColumns(std::vector{sized, next});
    Item one;
    one.w = 40;
    // The column must hold the offset and the box, 5 + 40 = 45. The wider box below would need 205
    // and is stopped at the maximum of 100.
    one.left = QStringLiteral("a:5");
    arrange(layout, {one}, 300, 50);
    EXPECT_EQ(sized->actualSize(), 45);
    one.w = 200;
    arrange(layout, {one}, 300, 50);
    EXPECT_EQ(sized->actualSize(), 100) << "capped at the column's maximum";

    Item span;
    span.w = 80;
    // The box reaches from the left of one content-sized column to the right of the next. Its
    // width of 80 cannot be assigned to either, so both remain at 0.
    span.left = QStringLiteral("a:0");
    span.right = QStringLiteral("b:0");
    const auto spanned = rt::make<ConstraintLayout>();
    spanned->setConstraintColumns(std::vector{column(QStringLiteral("a")), column(QStringLiteral("b"))});
    arrange(spanned, {span}, 300, 50);
    EXPECT_EQ(spanned->constraintColumns()[0]->actualSize() + spanned->constraintColumns()[1]->actualSize(), 0);
}

TEST_F(ConstraintLayoutTest, AnUnknownBoundaryIsLoggedOncePerPassAndTheBoundsStay)
{
    for (const char* boundary : {"left", "top"}) {
        SCOPED_TRACE(boundary);
        const auto layout = rt::make<ConstraintLayout>();
        Item item;
        // The starting position lets the test see that an unknown boundary moves nothing: x must
        // still be 7 after the pass.
        item.x = 7;
        (QLatin1String(boundary) == QLatin1String("left") ? item.left : item.top) = QStringLiteral("col1:10");
        // The capture begins before the arrange call so that it holds the messages of measuring
        // and of placing.
        rt::LogCapture log;
        const auto result = arrange(layout, {item}, 100, 100);
        const QString expected = QLatin1String(boundary) == QLatin1String("left")
                                     ? QStringLiteral("column not found: col1")
                                     : QStringLiteral("row not found: col1");
        EXPECT_EQ(log.messages().filter(expected).size(), 2) << "the measuring pass and the placing pass";
        EXPECT_EQ(result.boxes.at(0)[0], 7);
    }
    const auto layout = rt::make<ConstraintLayout>();
    layout->setUseVirtualLayout(true);
    // The capture starts after the switch is set, so the message found below comes from the pass
    // and not from the setter.
    rt::LogCapture log;
    arrange(layout, {Item{}}, 100, 100);
    EXPECT_TRUE(log.contains(QStringLiteral("does not support virtual layout")));
}

} // namespace
