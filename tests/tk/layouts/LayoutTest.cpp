/*
 * Checks where the layouts put elements and what sizes they measure. Most tests list cases that
 * check() sends through arrange(), which builds a fresh stage and group, runs one layout pass and
 * returns the boxes; text() turns these into a string like "(5,5 50x20)", x and y before width and
 * height. Passing NaN as the group's size leaves it at its measured size, which is how measuring
 * is tested. The last two tests leave the tables: one calls the percent distribution directly, the
 * other scrolls a group and asks its layout what is in view.
 */
#include "tk/containers/Group.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/layouts/BasicLayout.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/layouts/LayoutFixture.h"
#include "tk/layouts/PercentDistribution.h"
#include "tk/layouts/TileLayout.h"
#include "tk/layouts/VerticalLayout.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tk;
using namespace tklayouttest;

namespace {

// The one padding goes to all four sides, so both the left offset and the room for aligned or
// justified elements depend on it: with 10 in a width of 200, 180 is left.
std::shared_ptr<VerticalLayout> vertical(double gap, double pad = 0, const char* hAlign = "left",
                                         const char* vAlign = "top")
{
    auto l = rt::make<VerticalLayout>();
    l->setGap(gap);
    l->setPaddingLeft(pad);
    l->setPaddingRight(pad);
    l->setPaddingTop(pad);
    l->setPaddingBottom(pad);
    l->setHorizontalAlign(QString::fromLatin1(hAlign));
    l->setVerticalAlign(QString::fromLatin1(vAlign));
    return l;
}

std::shared_ptr<HorizontalLayout> horizontal(double gap, double pad = 0, const char* hAlign = "left",
                                             const char* vAlign = "top")
{
    auto l = rt::make<HorizontalLayout>();
    l->setGap(gap);
    l->setPaddingLeft(pad);
    l->setPaddingRight(pad);
    l->setPaddingTop(pad);
    l->setPaddingBottom(pad);
    l->setHorizontalAlign(QString::fromLatin1(hAlign));
    l->setVerticalAlign(QString::fromLatin1(vAlign));
    return l;
}

// The width and height are the group's, and `expected` lists the boxes in the order of the items.
struct Case {
    const char* what;
    LayoutBasePtr layout;
    std::vector<Item> items;
    double width, height;
    const char* expected;
};

// A mismatch is reported with the name of its case and the remaining cases still run. The text
// cuts coordinates down to whole numbers, so expected values are best chosen whole.
void check(const std::vector<Case>& cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(text(arrange(c.layout, c.items, c.width, c.height).boxes), c.expected) << c.what;
}

TEST(LayoutTest, VerticalLayout)
{
    // With gap 10 and padding 5 the rows start at 5, 5 + 20 + 10 = 35 and 35 + 30 + 10 = 75. For
    // the maximum, 300 - 60 = 240 is shared: one element stops at 50 and the other gets 190, more
    // than half of 300. For the minimum, 10 % would be 30, so 100 wins and 200 is left. An
    // excluded element takes no room, is not sized and keeps its position, so the third one
    // follows the first at 20.
    check({
        {"gap and paddings",
         vertical(10, 5),
         {{50, 20}, {50, 30}, {50, 40}},
         200,
         300,
         "(5,5 50x20)(5,35 50x30)(5,75 50x40)"},
        {"percent height takes what the fixed ones leave",
         vertical(0),
         {{.h = 100}, {.percentHeight = 100}},
         100,
         300,
         "(0,0 40x100)(0,100 40x200)"},
        {"a percent below 100 is of the whole height",
         vertical(0),
         {{.h = 100}, {.percentHeight = 25}},
         100,
         300,
         "(0,0 40x100)(0,100 40x75)"},
        {"a maximum fixes one share, the other takes the rest",
         vertical(0),
         {{.h = 60}, {.percentHeight = 50, .maxHeight = 50}, {.percentHeight = 50}},
         100,
         300,
         "(0,0 40x60)(0,60 40x50)(0,110 40x190)"},
        {"a minimum wins over a small share",
         vertical(0),
         {{.percentHeight = 10, .minHeight = 100}, {.percentHeight = 90}},
         100,
         300,
         "(0,0 40x100)(0,100 40x200)"},
        {"gaps come off the shared room",
         vertical(10),
         {{.percentHeight = 50}, {.percentHeight = 50}},
         100,
         210,
         "(0,0 40x100)(0,110 40x100)"},
        {"centred", vertical(0, 0, "center"), {{50, 20}}, 200, 100, "(75,0 50x20)"},
        {"right", vertical(0, 10, "right"), {{50, 20}}, 200, 100, "(140,10 50x20)"},
        {"justify", vertical(0, 10, "justify"), {{50, 20}}, 200, 100, "(10,10 180x20)"},
        {"justify within a maximum",
         vertical(0, 0, "justify"),
         {{.w = 50, .h = 20, .maxWidth = 120}},
         200,
         100,
         "(0,0 120x20)"},
        {"percent width", vertical(0, 0), {{.w = 50, .h = 20, .percentWidth = 50}}, 200, 100, "(0,0 100x20)"},
        {"middle", vertical(0, 0, "left", "middle"), {{50, 20}, {50, 40}}, 200, 300, "(0,120 50x20)(0,140 50x40)"},
        {"bottom", vertical(0, 0, "left", "bottom"), {{50, 20}}, 200, 300, "(0,280 50x20)"},
        {"excluded elements keep their place",
         vertical(0),
         {{50, 20}, {.w = 10, .h = 10, .x = 7, .y = 9, .includeInLayout = false}, {50, 20}},
         200,
         300,
         "(0,0 50x20)(7,9 0x0)(0,20 50x20)"},
    });
}

TEST(LayoutTest, VerticalMeasureCountsGapsPaddingsAndMinimums)
{
    // The width is the widest element plus paddings, 80 + 10 = 90. In the height sums below, the
    // 20 after the elements is two gaps and the 10 is both paddings.
    const Arranged a = arrange(
        vertical(10, 5), {{50, 20}, {80, 30}, {.w = 60, .h = 40, .percentHeight = 100, .minHeight = 15}}, NaN, NaN);
    EXPECT_EQ(a.measuredWidth, 90);
    EXPECT_EQ(a.measuredHeight, 20 + 30 + 40 + 20 + 10);
    EXPECT_EQ(a.measuredMinHeight, 20 + 30 + 15 + 20 + 10) << "the percent element counts with its minimum";
    EXPECT_EQ(a.contentHeight, 120);
    // At its measured height of 120 the group leaves 120 - 10 - 20 - 50 = 40 for the percent
    // element, just its preferred height.
    EXPECT_EQ(text(a.boxes), "(5,5 50x20)(5,35 80x30)(5,75 60x40)");
}

TEST(LayoutTest, HorizontalLayout)
{
    auto columns = horizontal(0);
    // With variable widths off, each column is 70 wide, so the 30 grows and the 90 shrinks in the
    // last case.
    columns->setVariableColumnWidth(false);
    columns->setColumnWidth(70);
    // In the middle case the paddings leave a height of 30, so the first element starts at 5 + (30
    // - 10) / 2 = 15. The percent element gets 200 - 50 - 30 = 120. The right aligned row starts
    // at 200 - 30 - 10 - 40 = 120. For the baselines, the deepest one, 15, sets the line, and the
    // second element moves down by 15 - 5 = 10.
    check({
        {"padding 5, gap, vertical middle",
         horizontal(4, 5, "left", "middle"),
         {{30, 10}, {40, 20}},
         200,
         40,
         "(5,15 30x10)(39,10 40x20)"},
        {"percent width shares the rest",
         horizontal(0),
         {{.w = 50}, {.percentWidth = 100}, {.w = 30}},
         200,
         40,
         "(0,0 50x20)(50,0 120x20)(170,0 30x20)"},
        {"right aligned row", horizontal(10, 0, "right"), {{30, 10}, {40, 10}}, 200, 40, "(120,0 30x10)(160,0 40x10)"},
        {"justified height", horizontal(0, 0, "left", "justify"), {{30, 10}}, 200, 40, "(0,0 30x40)"},
        {"baseline alignment",
         horizontal(0, 0, "left", "baseline"),
         {{.w = 30, .h = 20, .baselinePosition = 15}, {.w = 30, .h = 10, .baselinePosition = 5}},
         200,
         40,
         "(0,0 30x20)(30,10 30x10)"},
        {"fixed column width", columns, {{30, 10}, {90, 10}}, 300, 40, "(0,0 70x10)(70,0 70x10)"},
    });
}

TEST(LayoutTest, TileLayout)
{
    // A column count of -1 lets the width decide; a column width of NaN or 0 takes the width from
    // the elements.
    const auto tiles = [](int columns, double gap, double columnWidth = NaN) {
        auto t = rt::make<TileLayout>();
        t->setRequestedColumnCount(columns);
        t->setHorizontalGap(gap);
        t->setVerticalGap(gap);
        t->setColumnWidth(columnWidth);
        return t;
    };
    const std::vector<Item> five(5, Item{40, 30});
    // Kept in a variable because its row and column counts are read after arrange() has returned.
    auto fixed = tiles(3, -1, 0);
    const Arranged grid = arrange(fixed, five, NaN, NaN);
    EXPECT_EQ(text(grid.boxes), "(0,0 40x30)(39,0 40x30)(78,0 40x30)(0,29 40x30)(39,29 40x30)")
        << "three columns overlapping by a pixel; a column width of 0 comes from the elements";
    // Each gap of -1 takes a pixel off: 3 * 40 - 2 = 118 wide and 2 * 30 - 1 = 59 high.
    EXPECT_EQ(grid.measuredWidth, 118);
    EXPECT_EQ(grid.measuredHeight, 59);
    EXPECT_EQ(fixed->columnCount(), 3);
    EXPECT_EQ(fixed->rowCount(), 2);

    // Two columns need 40 + 6 + 40 = 86 of the 100 and a third would need 132, so five elements
    // make three rows, 36 apart. In the next case the 20 x 10 element is stretched to the 40 x 30
    // cell.
    check({
        {"as many columns as fit", tiles(-1, 6), five, 100, 200,
         "(0,0 40x30)(46,0 40x30)(0,36 40x30)(46,36 40x30)(0,72 40x30)"},
        {"cells of the largest element, elements justified",
         tiles(2, 0),
         {{40, 30}, {20, 10}},
         200,
         200,
         "(0,0 40x30)(40,0 40x30)"},
        {"an explicit column width", tiles(2, 0, 50), {{40, 30}, {20, 10}}, 200, 200, "(0,0 50x30)(50,0 50x30)"},
    });
}

TEST(LayoutTest, BasicLayoutConstraints)
{
    const auto basic = [] { return rt::make<BasicLayout>(); };
    // Both edges give 200 - 10 - 20 = 170. A centre offset shifts from the middle: 80 - 15 = 65.
    // The 150 % ends at the room right of the left edge, 300 - 20 = 280. The baseline puts the top
    // at 30 - 12 = 18. In the last case 10 % of 100 is 10, which the minimum raises to 30.
    check({
        {"left and right fix the width",
         basic(),
         {{.w = 50, .h = 20, .left = 10, .right = 20}},
         200,
         100,
         "(10,0 170x20)"},
        {"horizontal centre", basic(), {{.w = 40, .h = 20, .horizontalCenter = -15}}, 200, 100, "(65,0 40x20)"},
        {"percent capped at 100 of the room",
         basic(),
         {{.w = 40, .h = 20, .percentWidth = 150, .left = 20}},
         300,
         100,
         "(20,0 280x20)"},
        {"baseline", basic(), {{.w = 40, .h = 20, .baseline = 30, .baselinePosition = 12}}, 200, 100, "(0,18 40x20)"},
        {"right and bottom", basic(), {{.w = 40, .h = 20, .right = 5, .bottom = 5}}, 200, 100, "(155,75 40x20)"},
        {"vertical centre", basic(), {{.w = 40, .h = 20, .verticalCenter = 10}}, 200, 100, "(0,50 40x20)"},
        {"a column-named constraint counts by its offset",
         basic(),
         {{.w = 40, .h = 20, .left = "col1:12"}},
         200,
         100,
         "(12,0 40x20)"},
        {"no constraints keep the position", basic(), {{.w = 40, .h = 20, .x = 7, .y = 9}}, 200, 100, "(7,9 40x20)"},
        {"percent height within min",
         basic(),
         {{.w = 40, .h = 20, .percentHeight = 10, .minHeight = 30}},
         200,
         100,
         "(0,0 40x30)"},
    });

    struct MeasureCase {
        const char* what;
        Item item;
        double width, minWidth, height;
    };
    // With both edges set the element may shrink to its minimum of 0, so the minimum width is 10 +
    // 20 = 30; with the left edge alone its full width still counts, 60. An offset of 15 from the
    // centre needs that room on both sides: 40 + 2 * 15 = 70. The baseline case is 30 - 12 + 20 =
    // 38 high.
    const std::vector<MeasureCase> measures = {
        {"left and right", {.w = 50, .h = 20, .left = 10, .right = 20}, 80, 30, 20},
        {"centre offset counts twice", {.w = 40, .h = 20, .horizontalCenter = -15}, 70, 70, 20},
        {"baseline", {.w = 40, .h = 20, .baseline = 30, .baselinePosition = 12}, 40, 40, 38},
        {"position", {.w = 40, .h = 20, .x = 7, .y = 9}, 47, 47, 29},
        {"left alone", {.w = 50, .h = 20, .left = 10}, 60, 60, 20},
    };
    for (const auto& m : measures) {
        const Arranged a = arrange(basic(), {m.item}, NaN, NaN);
        EXPECT_EQ(a.measuredWidth, m.width) << m.what;
        EXPECT_EQ(a.measuredMinWidth, m.minWidth) << m.what;
        EXPECT_EQ(a.measuredHeight, m.height) << m.what;
    }
}

TEST(LayoutTest, PercentDistribution)
{
    using Entry = PercentDistribution::Entry;
    // An entry holds percent, minimum and maximum; 1e4 is far above the room shared here, so it
    // sets no limit.
    std::vector<Entry> e = {{50, 0, 1e4}, {50, 0, 1e4}};
    EXPECT_EQ(PercentDistribution::distribute(e, 100, 100), 0);
    EXPECT_EQ(e[0].size, 50);
    // Over 100 in total the percentages are weights.
    e = {{100, 0, 1e4}, {300, 0, 1e4}};
    // The weights add up to 400, so the shares are 200 * 100 / 400 = 50 and 200 * 300 / 400 = 150.
    PercentDistribution::distribute(e, 200, 200);
    EXPECT_EQ(e[0].size, 50);
    EXPECT_EQ(e[1].size, 150);
    // A maximum gives its surplus to the others; a minimum takes from them.
    e = {{50, 0, 10}, {50, 0, 1e4}, {50, 80, 1e4}};
    // Equal weights would give each about 67. The first stops at 10, and the remaining 190 is
    // split into 95 and 95, which also meets the minimum of 80.
    PercentDistribution::distribute(e, 200, 200);
    EXPECT_EQ(e[0].size, 10);
    EXPECT_EQ(e[2].size, 95);
    EXPECT_EQ(e[1].size, 95);
    // Less than everything: the leftover is answered.
    e = {{25, 0, 1e4}};
    // 25 % of 200 is 50, and 200 - 50 = 150 is left over.
    EXPECT_EQ(PercentDistribution::distribute(e, 200, 200), 150);
}

TEST(LayoutTest, IndicesInViewFollowTheScrollPosition)
{
    auto stage = rt::make<StageRoot>();
    auto group = rt::make<Group>();
    auto layout = vertical(0);
    group->setLayout(layout);
    for (int i = 0; i < 10; ++i)
        group->addElement(rt::make<Box>(100, 50));
    group->setWidth(100);
    group->setHeight(120);
    group->setClipAndEnableScrolling(true);
    stage->addChild(group);
    LayoutManager::getInstance().validateNow();
    EXPECT_EQ(group->contentHeight(), 500);
    EXPECT_EQ(layout->firstIndexInView(), 0);
    // The view ends at 120 and row 2 spans 100 to 150, so 20 of its 50 show: 0.4.
    EXPECT_EQ(layout->lastIndexInView(), 2);
    EXPECT_DOUBLE_EQ(layout->fractionOfElementInView(2), 0.4);

    // The view is now 75 to 195 and cuts row 1, 50 to 100, in half. The new values are read
    // without another layout pass.
    group->setVerticalScrollPosition(75);
    EXPECT_EQ(group->scrollRect(), QRectF(0, 75, 100, 120));
    EXPECT_EQ(layout->firstIndexInView(), 1);
    EXPECT_DOUBLE_EQ(layout->fractionOfElementInView(1), 0.5);
    EXPECT_EQ(layout->lastIndexInView(), 3);
    EXPECT_EQ(layout->verticalScrollDistanceToEnd(), 500 - 75 - 120);
    // The delta is the shortest scroll that shows the whole row: row 6 ends at 350, so 350 - 195 =
    // 155. Row 0 needs -75 to reach the top, and row 2, 100 to 150, is already in full view.
    EXPECT_EQ(layout->getVerticalScrollPositionDelta(6), 300 + 50 - 75 - 120);
    EXPECT_EQ(layout->getVerticalScrollPositionDelta(0), -75);
    EXPECT_EQ(layout->getVerticalScrollPositionDelta(2), 0);
}

} // namespace
