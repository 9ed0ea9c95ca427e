// The flow layout: rows left to right, wrapping at the container's width.

#include "os/ui/layout/FlowLayout.h"

#include "os/ui/UiTestSupport.h"
#include "tk/containers/Group.h"
#include "tk/core/LayoutManager.h"
#include "tk/layouts/LayoutFixture.h"
#include "tk/primitives/Rect.h"

namespace {

using os::ui::layout::FlowLayout;

// "places" holds one position for each entry of "elements", in the same order, and "content" is
// the content size the group must report.
struct FlowCase {
    const char* name;
    double padding;
    std::vector<QSizeF> elements;
    std::vector<QPointF> places;
    QSizeF content;
};

TEST(FlowLayoutTest, PlacesRowsAndWrapsAtTheWidth)
{
    const QSizeF box(40, 20);
    for (const FlowCase& t : {
             // No gap is set, and the results show 6 both ways: 40 + 6 = 46 across and 20 + 6 = 26
             // down. The third box would end at 132 and wraps. With padding 10 a row ends at 90,
             // so a second box ending at 96 wraps, while 46 + 44 = 90 just fits. A box wider than
             // the container still takes the start of its row and leaves no empty row above it. An
             // empty group reports the padding once, 10 x 10.
             FlowCase{"three in a width of 100", 0, {box, box, box}, {{0, 0}, {46, 0}, {0, 26}}, {86, 46}},
             FlowCase{"padding 10", 10, {box, box, box}, {{10, 10}, {10, 36}, {10, 62}}, {60, 92}},
             FlowCase{"wider than the container", 0, {{120, 20}, {120, 20}}, {{0, 0}, {0, 26}}, {120, 46}},
             FlowCase{"ending exactly at the edge", 10, {{30, 20}, {44, 20}}, {{10, 10}, {46, 10}}, {100, 40}},
             FlowCase{
                 "rows below the tallest", 0, {{40, 10}, {40, 30}, {40, 20}}, {{0, 0}, {46, 0}, {0, 36}}, {86, 56}},
             FlowCase{"nothing", 10, {}, {}, {10, 10}},
         }) {
        SCOPED_TRACE(t.name);
        auto group = rt::make<tk::Group>();
        auto layout = rt::make<FlowLayout>();
        layout->setPadding(t.padding);
        group->setLayout(layout);
        group->setWidth(100);
        // The height of 50 is less than some cases need. Rows go on below it, because the width
        // alone decides where they break.
        group->setHeight(50);
        std::vector<std::shared_ptr<tk::Rect>> rects;
        for (const QSizeF& size : t.elements) {
            auto rect = rt::make<tk::Rect>();
            rect->setWidth(size.width());
            rect->setHeight(size.height());
            group->addElement(rect);
            rects.push_back(rect);
        }
        tk::LayoutManager::getInstance().validateClient(group.get());
        for (std::size_t i = 0; i < rects.size(); ++i)
            EXPECT_EQ(QPointF(rects[i]->x(), rects[i]->y()), t.places[i]) << "element " << i;
        EXPECT_EQ(QSizeF(group->contentWidth(), group->contentHeight()), t.content);
    }
}

} // namespace

namespace {

using tklayouttest::Item;

TEST(FlowLayoutTest, FlowsEveryElementAtItsPreferredSizeAfterTheBasePass)
{
    Item percent;
    // The base pass would make this box half of 100 wide, but the flow sets it back to its
    // preferred 40, and that is why the next one starts at 46.
    percent.percentWidth = 50;
    Item outside;
    outside.includeInLayout = false;
    Item plain;
    // The percent width is the base's first, then the flow's preferred size;
    // an element outside the layout still takes its room in the row.
    const auto result = tklayouttest::arrange(rt::make<FlowLayout>(), {percent, outside, plain}, 100, tklayouttest::NaN);
    // The second box ends at 86 and the third would end at 132, beyond the width of 100, so the
    // third opens a new row at 26. Its height of 20 brings the content to 46.
    EXPECT_EQ(tklayouttest::text(result.boxes), "(0,0 40x20)(46,0 40x20)(0,26 40x20)");
    EXPECT_EQ(result.contentHeight, 46);
    // Measured where the elements stand: the flowed rows, without the padding.
    EXPECT_EQ(result.measuredHeight, 46);
}

TEST(FlowLayoutTest, APaddingOrAGapAsksForANewPlacingOnly)
{
    auto group = rt::make<tk::Group>();
    auto layout = rt::make<FlowLayout>();
    group->setLayout(layout);
    group->setWidth(100);
    group->setHeight(50);
    // A first pass clears the group's flags, so whatever is set below was set by the three
    // setters.
    tk::LayoutManager::getInstance().validateClient(group.get());
    layout->setPadding(4);
    layout->setHorizontalGap(2);
    layout->setVerticalGap(2);
    EXPECT_TRUE(group->invalidateDisplayListFlag());
    // None of these setters asks for a new measure, so a change of padding or gap does not by
    // itself alter the size the group has measured.
    EXPECT_FALSE(group->invalidateSizeFlag());
}

} // namespace
