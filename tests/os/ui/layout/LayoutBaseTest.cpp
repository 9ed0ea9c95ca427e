// The framework's layout base: the elements without a record placed by their
// own constraints, the list of records known by id, whole-pixel sizes.

#include "os/ui/UiTestSupport.h"
#include "os/ui/layout/Constraint.h"
#include "os/ui/layout/GridBagLayout.h"
#include "os/ui/layout/Layout.h"
#include "tk/layouts/LayoutFixture.h"
#include "tk/primitives/Rect.h"

namespace {

using os::ui::layout::Constraint;
using os::ui::layout::GridBagLayout;
using os::ui::layout::IConstraintPtr;
using os::ui::layout::Layout;
using tklayouttest::arrange;
using tklayouttest::Item;
using tklayouttest::NaN;

using LayoutBaseTest = uitest::UiTest;

// Sizes are measured and placed in two separate runs on fresh layouts. The NaN run gives the
// measured sizes, and the run at the case's width and height 100 gives the box.
TEST_F(LayoutBaseTest, ElementsWithoutARecordArePlacedByTheirOwnConstraints)
{
    struct Case {
        const char* name;
        Item item;
        double width;
        double measuredWidth, measuredHeight, measuredMinWidth;
        tklayouttest::Rect4 placed;
    };
    // Measured width is 10 + 50 + 20 = 80 and the minimum 10 + 15 + 20 = 45. At 200 the edges
    // override the item's own 50: 200 - 10 - 20 = 170.
    Item edges;
    edges.w = 50;
    edges.left = 10;
    edges.right = 20;
    edges.minWidth = 15;
    // The edges ask for 170 here too, but the maximum cuts it to 120. The item stays at its left
    // edge, x = 10.
    Item capped = edges;
    capped.maxWidth = 120;
    // At 200 the 40-wide item starts at (200 - 40) / 2 - 15 = 65. The offset counts on both sides
    // when measuring: 40 + 2 * 15 = 70.
    Item centre;
    centre.horizontalCenter = -15;
    // At 300 the room is 300 - 20 = 280. A percentage width can shrink to nothing, so the minimum
    // is the left edge alone, 20.
    Item percent;
    percent.percentWidth = 150;
    percent.left = 20;
    // The item's own baseline lies 12 below its top, so y = 30 - 12 = 18 and the measured height
    // is 18 + 20 = 38.
    Item baseline;
    baseline.baseline = 30;
    baseline.baselinePosition = 12;
    // Measured width is 0.5 + 10.2 = 10.7, rounded up to 11. The placed box keeps its fractions,
    // and the edge may be given as a string.
    Item fractions;
    fractions.w = 10.2;
    fractions.left = rt::Value(QStringLiteral("0.5"));
    const Case cases[] = {
        // Both edges fix the width: the minimum measures edges + minimum width.
        {"left 10 right 20", edges, 200, 80, 20, 45, {10, 0, 170, 20}},
        {"left 10 right 20, maximum 120", capped, 200, 80, 20, 45, {10, 0, 120, 20}},
        {"centre -15", centre, 200, 70, 20, 70, {65, 0, 40, 20}},
        // The percentage is capped at 100 % of the room left of the edge.
        {"percent 150 with left 20", percent, 300, 60, 20, 20, {20, 0, 280, 20}},
        {"baseline 30 at position 12", baseline, 200, 40, 38, 40, {0, 18, 40, 20}},
        {"fractions rounded up", fractions, 200, 11, 20, 11, {0.5, 0, 10.2, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto measured = arrange(rt::make<Layout>(), {c.item}, NaN, NaN);
        EXPECT_EQ(measured.measuredWidth, c.measuredWidth);
        EXPECT_EQ(measured.measuredHeight, c.measuredHeight);
        EXPECT_EQ(measured.measuredMinWidth, c.measuredMinWidth);
        const auto result = arrange(rt::make<Layout>(), {c.item}, c.width, 100);
        EXPECT_EQ(result.boxes.at(0), c.placed);
        EXPECT_EQ(result.contentWidth, std::ceil(c.placed[0] + c.placed[2]));
    }
}

TEST_F(LayoutBaseTest, WithoutAContainerAPassChangesNothing)
{
    const auto layout = rt::make<Layout>();
    layout->measure();
    layout->updateDisplayList(100, 100);
    EXPECT_FALSE(layout->preferredLayoutSize());
    EXPECT_FALSE(layout->createConstraint());
    EXPECT_EQ(layout->getLayoutAlignmentX(), 0.5);
}

TEST_F(LayoutBaseTest, TheRecordListIsCopiedAndItsRecordsFollowTheContainer)
{
    // A grid bag rather than the base layout, because the base's createConstraint gives null and
    // an attached record is needed below.
    const auto layout = rt::make<GridBagLayout>();
    const auto a = rt::make<Constraint>();
    a->setId(QStringLiteral("a"));
    const auto b = rt::make<Constraint>();
    b->setName(QStringLiteral("a")); // an id falling back to the name
    std::vector<IConstraintPtr> list{a, b};
    layout->setConstraints(list);
    list.clear();
    EXPECT_EQ(layout->constraints().size(), 2u) << "the layout keeps its own copy";
    EXPECT_EQ(layout->getConstraintById(QStringLiteral("a")), a) << "the first of the list";
    // Ids are compared with their case.
    EXPECT_FALSE(layout->getConstraintById(QStringLiteral("A")));

    // The group comes after the list, so setting the layout has to pass the container on to
    // records that are already there.
    auto group = rt::make<tk::Group>();
    group->setLayout(layout);
    EXPECT_EQ(b->layoutTarget().objectPtr(), group.get());
    // Records attached to elements are not in the list.
    auto box = rt::make<tk::Rect>();
    group->addElement(box);
    const auto attached = layout->createConstraint();
    attached->setId(QStringLiteral("c"));
    layout->setConstraint(box->toValue(), attached);
    EXPECT_TRUE(layout->hasConstraint(box->toValue()));
    EXPECT_FALSE(layout->getConstraintById(QStringLiteral("c")));
    // No list means an empty one, not the old one kept.
    layout->setConstraints(std::nullopt);
    EXPECT_TRUE(layout->constraints().empty());
}

} // namespace
