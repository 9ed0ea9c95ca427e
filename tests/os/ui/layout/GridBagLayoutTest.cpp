// The grid-bag layout on boxes of chosen sizes: columns and rows from the
// cells, extra room by weight, anchors, baselines, and records from outside.

#include "os/ui/layout/GridBagLayout.h"

#include "os/ui/UiTestSupport.h"
#include "rt/log/LogCapture.h"
#include "tk/layouts/LayoutFixture.h"

namespace {

using os::ui::layout::GridBagConstraint;
using os::ui::layout::GridBagConstraintPtr;
using os::ui::layout::GridBagLayout;
using tklayouttest::Box;
using tklayouttest::Item;
using tklayouttest::Rect4;
using GBC = GridBagConstraint;

// No minimum size is set here, so tests that squeeze a box must set one or reckon with the
// toolkit's default.
Item box(double w, double h, double baselinePosition = 0)
{
    Item item;
    item.w = w;
    item.h = h;
    item.baselinePosition = baselinePosition;
    return item;
}

// A grid of boxes, each with its record (none: left to the base).
struct Grid {
    std::shared_ptr<tk::StageRoot> stage = rt::make<tk::StageRoot>();
    std::shared_ptr<tk::Group> group = rt::make<tk::Group>();
    std::shared_ptr<GridBagLayout> layout = rt::make<GridBagLayout>();
    std::vector<std::shared_ptr<Box>> boxes;

    // The layout is set before the elements come in, and each record is registered under its
    // component. The constructor ends with a full pass, so a test can read positions at once but
    // must attach a log beforehand if it wants to see that pass.
    Grid(const std::vector<std::pair<Item, GridBagConstraintPtr>>& cells, double width, double height)
    {
        stage->setStageSize(1000, 1000);
        group->setLayout(layout);
        for (const auto& [item, record] : cells) {
            boxes.push_back(tklayouttest::make(item));
            // The box is already in the list when it gets its name, so the first one is "box1".
            // The test of the cell limit looks for that name in the warning.
            boxes.back()->setName(QStringLiteral("box%1").arg(boxes.size()));
            group->addElement(boxes.back());
            if (record)
                layout->setConstraint(boxes.back()->toValue(), record);
        }
        group->setWidth(width);
        group->setHeight(height);
        stage->addChild(group);
        validate();
    }
    void validate() const { tk::LayoutManager::getInstance().validateNow(); }
    Rect4 at(std::size_t i) const
    {
        const auto& b = boxes.at(i);
        return {b->x(), b->y(), b->width(), b->height()};
    }
    // After a pass these minimum widths are the final column widths, with the shares of extra room
    // included.
    std::vector<double> columns() const { return layout->layoutInfo()->minWidth; }
};

GridBagConstraintPtr cell(int x, int y, double weightX = 0, int gridWidth = 1)
{
    return rt::make<GridBagConstraint>(x, y, gridWidth, 1, weightX);
}

using GridBagLayoutTest = uitest::UiTest;

TEST_F(GridBagLayoutTest, ExtraWidthGoesByWeightAndUnweightedRoomCentres)
{
    // The columns need 50 + 30 = 80 of 200, and the 120 left over go to the one weighted column,
    // which becomes 150. No row has a weight, so the 80 spare pixels of height are split around
    // the grid and it starts at y 40. The second box stays 30 wide at the left of its cell,
    // because the default anchor is WEST without a fill.
    const Grid grid({{box(50, 20), cell(0, 0)}, {box(30, 20), cell(1, 0, 1)}}, 200, 100);
    EXPECT_EQ(grid.columns(), std::vector<double>({50, 150}));
    EXPECT_EQ(grid.layout->layoutInfo()->starty, 40);
    EXPECT_EQ(grid.at(0), Rect4({0, 40, 50, 20}));
    EXPECT_EQ(grid.at(1), Rect4({50, 40, 30, 20}));
    // Every component has a record: the base placed nothing.
    EXPECT_EQ(grid.group->contentWidth(), 0);
    EXPECT_EQ(grid.group->contentHeight(), 0);
}

TEST_F(GridBagLayoutTest, RelativeCellsFollowAndARemainderEndsTheRow)
{
    const auto relative = [](int gridWidth) {
        return rt::make<GridBagConstraint>(GBC::RELATIVE, GBC::RELATIVE, gridWidth);
    };
    const auto first = relative(1);
    const auto second = relative(GBC::REMAINDER);
    const auto third = relative(1);
    const Grid grid({{box(10, 10), first}, {box(10, 10), second}, {box(10, 10), third}}, 100, 100);
    // The first takes cell 0,0 and the second the next one, 1,0. As the remainder it closes the
    // row, so the third goes on at 0,1.
    EXPECT_EQ(std::vector<int>({first->tempX, first->tempY, second->tempX, second->tempY, third->tempX, third->tempY}),
              std::vector<int>({0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(grid.layout->layoutInfo()->width, 2);
    EXPECT_EQ(grid.layout->layoutInfo()->height, 2);
}

TEST_F(GridBagLayoutTest, ASpanSharesItsNeedOverItsColumns)
{
    struct Case {
        const char* name;
        double weight;
        std::vector<double> columns;
    };
    // The span needs 101 where the two columns have 10 each. With equal weights the missing 81 are
    // shared out in whole pixels as 40 and 41, so none is lost. Without weights the first column
    // stays at 10 and the last takes 91.
    for (const Case& c : {Case{"by weight, exactly", 1, {50, 51}}, Case{"unweighted: all to the last", 0, {10, 91}}}) {
        SCOPED_TRACE(c.name);
        const Grid grid({{box(10, 10), cell(0, 0, c.weight)},
                         {box(10, 10), cell(1, 0, c.weight)},
                         {box(101, 10), cell(0, 1, 0, 2)}},
                        101, 20);
        EXPECT_EQ(grid.columns(), c.columns);
    }
}

TEST_F(GridBagLayoutTest, AWeightedColumnWithoutNeedsStillTakesItsShare)
{
    // The second column needs nothing itself, yet its weight must still earn it the 200 - 50 = 150
    // left over.
    const Grid grid({{box(50, 20), cell(0, 0)}, {box(0, 20), cell(1, 0, 1)}}, 200, 20);
    EXPECT_EQ(grid.columns(), std::vector<double>({50, 150}));
}

TEST_F(GridBagLayoutTest, ATooNarrowContainerTakesMinimumSizesAndCutsAtItsEdge)
{
    Item wide = box(250, 20);
    // The preferred 250 does not fit into 100, so the layout turns to the minimum of 200 and
    // centres it: (100 - 200) / 2 = -50. The box would span -50 to 150, and the part left of 0 is
    // cut off, which leaves 150 from x 0. Nothing is cut on the right.
    wide.minWidth = 200;
    const Grid grid({{wide, cell(0, 0)}}, 100, 50);
    EXPECT_EQ(grid.layout->layoutInfo()->startx, -50);
    EXPECT_EQ(grid.at(0), Rect4({0, 14, 150, 22})) << "a minimum height of 0: the toolkit's default";
}

TEST_F(GridBagLayoutTest, BaselineAnchorsShareTheRowsBaseline)
{
    // Each call makes a new record. The two boxes need their own, since one of them is moved to
    // column 1 below.
    const auto onBaseline = [] { return rt::make<GridBagConstraint>(0, 0, 1, 1, 0, 0, GBC::BASELINE); };
    const auto a = onBaseline();
    const auto b = onBaseline();
    b->setGridX(1);
    // The row needs the largest ascent and the largest descent: 20 from the second box and 30 - 20
    // = 10 from the second again, so 30. The first box has its baseline at 15 and moves down by 20
    // - 15 = 5 to meet it.
    const Grid grid({{box(20, 20, 15), a}, {box(20, 30, 20), b}}, 40, 30);
    EXPECT_EQ(grid.layout->layoutInfo()->minHeight, std::vector<double>({30}));
    EXPECT_EQ(grid.at(0)[1], 5);
    EXPECT_EQ(grid.at(1)[1], 0);
}

TEST_F(GridBagLayoutTest, AnAnchorPlacesTheComponentInItsCell)
{
    // The cell leaves 80 free across and 40 down. An anchor puts the box at the start, at half of
    // that or at its end, so x is 0, 40 or 80 and y is 0, 20 or 40. The line and page anchors give
    // the same places as the compass ones.
    struct Case {
        int anchor;
        double x, y;
    };
    // A box 20 x 10 in a cell 100 x 50 (the weights give the cell all the room).
    const Case cases[] = {
        {GBC::CENTER, 40, 20},
        {GBC::NORTH, 40, 0},
        {GBC::NORTHEAST, 80, 0},
        {GBC::EAST, 80, 20},
        {GBC::SOUTHEAST, 80, 40},
        {GBC::SOUTH, 40, 40},
        {GBC::SOUTHWEST, 0, 40},
        {GBC::WEST, 0, 20},
        {GBC::NORTHWEST, 0, 0},
        {GBC::PAGE_START, 40, 0},
        {GBC::PAGE_END, 40, 40},
        {GBC::LINE_START, 0, 20},
        {GBC::LINE_END, 80, 20},
        {GBC::FIRST_LINE_START, 0, 0},
        {GBC::FIRST_LINE_END, 80, 0},
        {GBC::LAST_LINE_START, 0, 40},
        {GBC::LAST_LINE_END, 80, 40},
        // Without a baseline in the row the baseline anchors centre up and down.
        {GBC::BASELINE, 40, 20},
        {GBC::BASELINE_LEADING, 0, 20},
        {GBC::BASELINE_TRAILING, 80, 20},
        {GBC::ABOVE_BASELINE, 40, 20},
        {GBC::BELOW_BASELINE_TRAILING, 80, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor);
        // The weights of 1 matter: without them the cell would be as small as the box, and each
        // anchor would give the same place.
        const auto record = rt::make<GridBagConstraint>(0, 0, 1, 1, 1, 1, c.anchor);
        const Grid grid({{box(20, 10), record}}, 100, 50);
        EXPECT_EQ(grid.at(0), Rect4({c.x, c.y, 20, 10}));
    }
    // Fill stretches, the insets keep their margins.
    const auto filled = rt::make<GridBagConstraint>(0, 0, 1, 1, 1, 1, GBC::CENTER, GBC::BOTH, 1, 2, 3, 4);
    const Grid grid({{box(20, 10), filled}}, 100, 50);
    // The insets are top 1, left 2, bottom 3 and right 4, so the box starts at 2,1 and keeps 100 -
    // 2 - 4 = 94 by 50 - 1 - 3 = 46.
    EXPECT_EQ(grid.at(0), Rect4({2, 1, 94, 46}));
}

TEST_F(GridBagLayoutTest, AnInvalidAnchorIsLoggedAndTheOthersKeepTheirBounds)
{
    const auto good = cell(0, 0);
    const auto bad = cell(1, 0);
    Grid grid({{box(20, 10), good}, {box(20, 10), bad}}, 100, 50);
    // The bounds come from the pass in the constructor, when both anchors were still valid.
    const Rect4 placed = grid.at(1);
    rt::LogCapture log;
    // The anchor is changed on the record alone, so the display list is invalidated by hand below
    // to get a new placing.
    bad->setAnchor(0);
    good->setAnchor(GBC::NORTHWEST);
    grid.group->invalidateDisplayList();
    grid.validate();
    EXPECT_TRUE(log.contains(QStringLiteral("Invalid anchor type: 0")));
    EXPECT_EQ(grid.at(1), placed);
    // The next pass tries again.
    bad->setAnchor(GBC::WEST);
    grid.group->invalidateDisplayList();
    grid.validate();
    // The two columns take 40 of 100 and the row 10 of 50, so the grid starts at 30,20, and the
    // first box stands there.
    EXPECT_EQ(grid.at(0), Rect4({30, 20, 20, 10}));
}

TEST_F(GridBagLayoutTest, AnInvisibleComponentKeepsItsBoundsAndTakesNoCell)
{
    Grid grid({{box(20, 10), cell(0, 0)}, {box(30, 10), cell(1, 0)}}, 100, 50);
    const Rect4 placed = grid.at(1);
    grid.boxes[1]->setVisible(false);
    // The new width forces a new layout and would also move the hidden box if it still had a cell.
    // With one column left, the grid is centred at (300 - 20) / 2 = 140.
    grid.group->setWidth(300);
    grid.validate();
    EXPECT_EQ(grid.at(1), placed);
    EXPECT_EQ(grid.layout->layoutInfo()->width, 1);
    EXPECT_EQ(grid.at(0), Rect4({140, 20, 20, 10}));
}

TEST_F(GridBagLayoutTest, AnUnboundedCellFromXmlIsHeldToTheLimitWithOneWarning)
{
    const auto record = rt::make<GridBagConstraint>();
    record->setXML(uitest::xml(QStringLiteral("<constraint gridX=\"1e9\" gridY=\"0\" gridWidth=\"1e9\" "
                                              "gridHeight=\"1\" anchor=\"17\"/>")));
    // The capture has to exist before the grid, because the grid's constructor already runs the
    // pass that warns.
    rt::LogCapture log(rt::LogLevel::Warn);
    Grid grid({{box(20, 10), record}}, 100, 50);
    // The position is held to the last cell allowed. That leaves room for a width of 1, so start
    // and width together end exactly at the limit.
    EXPECT_EQ(record->tempX, GridBagLayout::MAX_CELLS - 1);
    EXPECT_EQ(record->tempWidth, 1);
    EXPECT_EQ(grid.layout->layoutInfo()->width, GridBagLayout::MAX_CELLS);
    const QStringList warnings = log.messages().filter(QStringLiteral("grid-bag"));
    // The list is asserted not to be empty before its first entry is read.
    ASSERT_FALSE(warnings.isEmpty());
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("box1")));
    EXPECT_FALSE(warnings.first().contains(QStringLiteral("1e9")));
    // The log is emptied so that the count below covers one pass alone. Column and width are both
    // too large, and still a single warning is expected.
    log.clear();
    grid.group->invalidateDisplayList();
    grid.validate();
    EXPECT_EQ(log.messages().filter(QStringLiteral("grid-bag")).size(), 1) << "one warning for the pass";
}

TEST_F(GridBagLayoutTest, PassesSaveNoWorkingSize)
{
    const auto record = cell(0, 0);
    // The minimum height is set before the log is attached, so this change is not among the
    // recorded ones.
    record->setMinHeight(5);
    uitest::EventLog changes(*record, {"propertyChange"});
    Grid grid({{box(20, 10), record}}, 100, 50);
    // The box prefers 20, which no longer fits into 10, so this pass works with minimum sizes.
    grid.group->setWidth(10); // a second pass, in minimum mode
    grid.validate();
    EXPECT_TRUE(changes.lines.isEmpty());
    const rt::XmlPtr saved = record->getXML();
    // The sizes a pass works out must stay out of the record, or they would be saved as if the
    // user had chosen them. The height of 5 was set from outside and is written unchanged.
    EXPECT_FALSE(saved->hasAttribute(QStringLiteral("minWidth")));
    EXPECT_EQ(saved->attribute(QStringLiteral("minHeight")), "5");
}

} // namespace
