// The tilting rows of the content columns, against a real pageable list on
// the test clock: which rows lie flat where the list stands, and that a
// change asked for during an animation waits for its end.

#include "qiv/vesk/core/view/RotatedItemRenderer.h"

#include "os/ui/UiTestSupport.h"
#include "os/ui/control/PageableList.h"
#include "os/ui/control/ScrollerAwareVerticalLayout.h"
#include "qiv/vesk/core/view/SubPageItemRenderer.h"
#include "qiv/vesk/core/view/ViewClasses.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/ClassFactory.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/TestClock.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/List.h"
#include "tk/primitives/Line.h"
#include "tk/text/Label.h"

#include <set>

namespace {

using qiv::vesk::core::view::RotatedItemRenderer;

// Builds rows holding just a title, numbered from zero: items(3) gives 第0条, 第1条 and 第2条. The
// sub-page test compares its labels with this same text, so the two must change together.
std::shared_ptr<rt::ArrayCollection> items(int count)
{
    auto list = rt::make<rt::ArrayCollection>();
    for (int i = 0; i < count; ++i)
        list->addItem(rt::Value(rt::PlainObject::create({{"title", rt::Value(QStringLiteral("第%1条").arg(i))}})));
    return list;
}

// The clock is declared first, so it exists before the stage and the list are made and outlives
// them when the fixture is destroyed. The tests move time through frames() and place the list
// through scrollTo(), then read the rows back with row() or flatRows().
struct RotatedItemRendererTest : uitest::UiTest {
    rt::TestClock clock;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<os::ui::control::PageableList> list = rt::make<os::ui::control::PageableList>();

    void SetUp() override
    {
        UiTest::SetUp();
        qiv::vesk::core::view::registerViewClasses();
        stage->setStageSize(360, 640);
        list->setWidth(360);
        list->setHeight(300);
        // The list makes its rows through this factory, which is why row() can cast an element
        // back to RotatedItemRenderer.
        list->setItemRenderer(rt::toValue(rt::make<rt::ClassFactory>(&RotatedItemRenderer::staticClass())));
        stage->addChild(list);
    }
    // Runs whole frames until the given time is covered, so a length that is no multiple of the
    // frame interval is rounded up. Layout is validated before each step, so that rows due after a
    // scroll or a new data provider are in place when the clock ticks.
    void frames(double ms)
    {
        for (double t = 0; t < ms; t += rt::Loop::FRAME_INTERVAL) {
            tk::LayoutManager::getInstance().validateNow();
            clock.advance(rt::Loop::FRAME_INTERVAL);
        }
    }
    void scrollTo(double position) { list->scrollerAwareVerticalLayout()->setVerticalScrollPosition(position); }
    RotatedItemRenderer* row(int index) const
    {
        // Null when the list holds no element at this index or one of another class, so callers
        // check the result before use.
        return dynamic_cast<RotatedItemRenderer*>(list->dataGroup()->getElementAt(index).get());
    }
    // The rows that exist and lie flat, after every animation has ended.
    std::set<int> flatRows() const
    {
        std::set<int> flat;
        for (int i = 0, n = list->dataProvider()->length(); i < n; ++i) {
            const RotatedItemRenderer* r = row(i);
            if (!r)
                continue;
            // An EXPECT can be used here because it does not return from the function; an ASSERT
            // would not compile in one that returns a set. A row caught in mid-animation fails the
            // test, since its angle would not yet be settled.
            EXPECT_FALSE(r->playing()) << "row " << i;
            if (r->currentAngle() == 0)
                flat.insert(i);
        }
        return flat;
    }
};

TEST_F(RotatedItemRendererTest, RowsLieFlatByTheirPlaceInTheList)
{
    struct Case {
        const char* name;
        int rows;
        double position;
        std::set<int> flat;
    };
    // The list is 300 high and a tilted row 100, so twenty rows overflow it while one or two do
    // not. Both of two rows lie flat, but of twenty only one does: row 0 at position 0 or -30, row
    // 1 at position 50.
    const Case cases[] = {
        {"one row at the top", 1, 0, {0}},
        {"one row moved", 1, 30, {0}},
        {"two rows at the top", 2, 0, {0, 1}},
        {"many rows at the top", 20, 0, {0}},
        {"scrolled into the first row", 20, 50, {1}},
        {"pulled below the top", 20, -30, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->setDataProvider(items(c.rows));
        // Gives the new rows time to be made at the top before the list moves, so that the scroll
        // acts on rows that exist.
        frames(100);
        scrollTo(c.position);
        frames(1500);
        EXPECT_EQ(flatRows(), c.flat);
        const RotatedItemRenderer* first = row(0);
        ASSERT_TRUE(first);
        // A flat row takes 125 and a tilted one 100. With twenty rows at position 50, row 0 has
        // tilted away and must measure 100.
        EXPECT_EQ(first->height(), first->currentAngle() == 0 ? 125 : 100);
        EXPECT_EQ(first->rotationX(), first->currentAngle());
        // The cases share one list, so it goes back to the top before the next data provider is
        // set.
        scrollTo(0);
    }
}

TEST_F(RotatedItemRendererTest, AChangeDuringAnAnimationWaitsForItsEnd)
{
    list->setDataProvider(items(20));
    // Two frames are enough for row 1 to exist and start its tilt, and too few for that tilt to
    // end. The rest of the test needs the row in that state.
    frames(2 * rt::Loop::FRAME_INTERVAL);
    RotatedItemRenderer* second = row(1);
    ASSERT_TRUE(second);
    ASSERT_TRUE(second->playing()) << "row 1 tilts at the top";
    scrollTo(50); // row 1 now asks to lie flat
    frames(100);
    const double midway = second->rotationX();
    frames(50);
    // The angle on screen keeps growing although the row was asked to lie flat about 150 ms ago.
    // currentAngle still reads 0 meanwhile, so the two values agree at rest but not during an
    // animation.
    EXPECT_GT(second->rotationX(), midway) << "still tilting";
    EXPECT_EQ(second->currentAngle(), 0);
    // The first wait covers the rest of the tilt, the second the return that starts after it, with
    // 100 ms to spare. One duration alone would stop in the middle of the return.
    frames(RotatedItemRenderer::ANIMATION_DURATION);
    frames(RotatedItemRenderer::ANIMATION_DURATION + 100);
    EXPECT_FALSE(second->playing());
    EXPECT_EQ(second->currentAngle(), 0) << "then it returns";
    EXPECT_EQ(second->height(), 125);
}

TEST_F(RotatedItemRendererTest, ARowsFrameCheckGoesWithTheRow)
{
    // A weak pointer watches the row without keeping it alive. The row is never put on the stage,
    // so once the block ends nothing but its own frame check could still hold it.
    std::weak_ptr<RotatedItemRenderer> gone;
    {
        const auto lone = rt::make<RotatedItemRenderer>();
        lone->dispatchEvent(rt::make<rt::Event>(QStringLiteral("creationComplete")));
        gone = lone;
    }
    EXPECT_TRUE(gone.expired());
    // Frames run on after the row has gone, so a check left behind would be called here.
    frames(50);
}

TEST_F(RotatedItemRendererTest, ASubPageRowUnderlinesOnlyTheSelectedEntry)
{
    auto tabs = rt::make<tk::List>();
    tabs->setWidth(360);
    tabs->setHeight(200);
    tabs->setItemRenderer(
        rt::toValue(rt::make<rt::ClassFactory>(&qiv::vesk::core::view::SubPageItemRenderer::staticClass())));
    tabs->setDataProvider(items(3));
    // Index 1 is the middle of three rows, so the loop below finds a row without a line on both
    // sides of the selected one.
    tabs->setSelectedIndex(1);
    stage->addChild(tabs);
    frames(50);
    for (int i = 0; i < 3; ++i) {
        const auto* r =
            dynamic_cast<qiv::vesk::core::view::SubPageItemRenderer*>(tabs->dataGroup()->getElementAt(i).get());
        ASSERT_TRUE(r);
        EXPECT_EQ(r->txtTitle()->text(), QStringLiteral("第%1条").arg(i));
        EXPECT_EQ(r->line()->visible(), i == 1) << i;
    }
}

} // namespace
