// The carousel: its selection and events, the front element and its two
// neighbours, the move on the frame clock and the order it paints in.

#include "tk/layouts/CarouselLayout.h"

#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/loop/TestClock.h"
#include "tk/QStringPrinter.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/ItemRenderer.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

// A row that measures 100 x 40 whatever its item is, so the expected places can be worked out by
// hand.
class Box : public ItemRenderer {
    RT_OBJECT

protected:
    void measure() override
    {
        setMeasuredWidth(100);
        setMeasuredHeight(40);
    }
};

} // namespace

// Stands outside the unnamed namespace that holds the class. The class object defined here is what
// SetUp() hands to the group as its item renderer.
RT_DEFINE_CLASS(Box, "tk.test::CarouselBox", b)
{
    b.base<ItemRenderer>();
}

namespace {

// Five 100 x 40 rows of a 360 x 100 data group.
struct CarouselLayoutTest : ::testing::Test {
    rt::TestClock clock;
    StageRootPtr stage = rt::make<StageRoot>();
    std::shared_ptr<DataGroup> group = rt::make<DataGroup>();
    CarouselLayoutPtr layout = rt::make<CarouselLayout>();
    std::vector<std::shared_ptr<Box>> boxes;
    // Stays empty through the first layout pass, because the listeners are added after it.
    QStringList events;

    // The first pass creates the rows, so they can be collected only after it. The group gets its
    // explicit size later still, since its measured size is checked first. A fatal failure here
    // keeps the test body from running.
    void SetUp() override
    {
        stage->setStageSize(360, 640);
        group->setLayout(layout);
        group->setItemRenderer(Box::staticClass().value());
        auto items = rt::make<rt::ArrayList>();
        for (int i = 0; i < 5; ++i)
            items->addItem(i);
        group->setDataProvider(items);
        stage->addChild(group);
        validate();
        for (int i = 0; i < 5; ++i)
            boxes.push_back(std::dynamic_pointer_cast<Box>(group->getElementAt(i)));
        ASSERT_TRUE(boxes.back());
        // A neighbour is 75 wide and its centre lies 60 from the middle, so it reaches 60 + 37.5 =
        // 97.5 to each side, and 2 * 97.5 = 195.
        EXPECT_EQ(group->width(), 195) << "the front row and what its neighbours reach beyond it";
        EXPECT_EQ(group->height(), 40);
        group->setWidth(360);
        group->setHeight(100);
        for (const QString& type : {CarouselLayout::CHANGE, CarouselLayout::COMMIT})
            layout->addEventListener(
                type, rt::Listener::function([this](const rt::EventPtr& e) {
                    const auto& c = static_cast<const IndexChangeEvent&>(*e);
                    events << QStringLiteral("%1 %2>%3").arg(e->type()).arg(c.oldIndex).arg(c.newIndex);
                }));
        validate();
    }
    static void validate() { LayoutManager::getInstance().validateNow(); }
    // "x,y scale" of a shown box, "-" of a hidden one.
    QString placeOf(int i) const
    {
        const Box& b = *boxes[i];
        if (!b.visible())
            return QStringLiteral("-");
        return QStringLiteral("%1,%2 %3").arg(b.x()).arg(b.y()).arg(b.scaleX());
    }
    QStringList places() const
    {
        QStringList all;
        for (int i = 0; i < 5; ++i)
            all << placeOf(i);
        return all;
    }
    // The box painted last.
    int topmost() const
    {
        // Children are painted in order, so the last child lies on top; -1 means that it is none
        // of the five rows.
        const auto last = group->getChildAt(group->numChildren() - 1);
        for (int i = 0; i < 5; ++i)
            if (boxes[i].get() == last.get())
                return i;
        return -1;
    }
};

TEST_F(CarouselLayoutTest, TheFirstSelectionJumpsAndCommitsOnceLaidOut)
{
    EXPECT_EQ(places(), QStringList(5, "-")) << "nothing shows before a selection";
    layout->setSelectedIndex(1);
    EXPECT_EQ(events, QStringList{"change -1>1"});
    EXPECT_FALSE(layout->moving());
    // The middle of the group is 180,50. The front row starts at 180 - 50 = 130 and 50 - 20 = 30.
    // The left neighbour, 75 x 30 about 120,50, starts at 82.5,35, and the right one about 240,50
    // at 202.5,35.
    validate();
    EXPECT_EQ(events, (QStringList{"change -1>1", "commit -1>1"}));
    // The front box centred; its neighbours at 3/4 of its size, 60 px (60 %
    // of its width) to each side, centred on the same line.
    EXPECT_EQ(places(), (QStringList{"82.5,35 0.75", "130,30 1", "202.5,35 0.75", "-", "-"}));
    // The front row covers 130 to 230 and the left neighbour reaches 157.5, so they overlap and
    // the paint order shows.
    EXPECT_EQ(topmost(), 1);
    EXPECT_EQ(layout->selectedElement(), group->getElementAt(1));
}

TEST_F(CarouselLayoutTest, AMoveRunsOnTheClockAndCommitsAtItsEnd)
{
    layout->setSelectedIndex(1);
    validate();
    events.clear();
    layout->setSelectedIndex(2);
    EXPECT_EQ(events, QStringList{"change 1>2"});
    EXPECT_TRUE(layout->moving());
    clock.advance(128);
    validate();
    // About half way between index 1 and index 2; the tolerance leaves room for the frame steps.
    EXPECT_NEAR(layout->position(), 1.5, 0.05);
    EXPECT_EQ(events, QStringList{"change 1>2"}) << "no commit while moving";
    EXPECT_TRUE(boxes[3]->visible()) << "the coming neighbour fades in";
    EXPECT_LT(boxes[3]->alpha(), 1);
    // A whole duration on top of the 128 already gone is sure to pass the end of the move.
    clock.advance(CarouselLayout::DEFAULT_DURATION);
    validate();
    EXPECT_FALSE(layout->moving());
    EXPECT_EQ(events, (QStringList{"change 1>2", "commit 1>2"}));
    EXPECT_EQ(places(), (QStringList{"-", "82.5,35 0.75", "130,30 1", "202.5,35 0.75", "-"}));
    EXPECT_EQ(topmost(), 2);
}

TEST_F(CarouselLayoutTest, ASecondChoiceDuringAMoveCommitsOnlyTheLast)
{
    layout->setSelectedIndex(1);
    validate();
    events.clear();
    layout->setSelectedIndex(2);
    clock.advance(64);
    layout->setSelectedIndex(3);
    clock.advance(CarouselLayout::DEFAULT_DURATION + 16);
    validate();
    // Each change starts from the choice before it, but the commit starts from the last committed
    // index: 1, not 2.
    EXPECT_EQ(events, (QStringList{"change 1>2", "change 2>3", "commit 1>3"}));
    EXPECT_EQ(places(), (QStringList{"-", "-", "82.5,35 0.75", "130,30 1", "202.5,35 0.75"}));
}

TEST_F(CarouselLayoutTest, RefusedAndClearedSelections)
{
    layout->setSelectedIndex(4);
    validate();
    events.clear();
    // Five rows give the indices 0 to 4, so 5 is refused.
    layout->setSelectedIndex(5);
    layout->setSelectedIndex(4);
    EXPECT_EQ(events, QStringList{}) << "past the end, or the same index, changes nothing";
    // The last row has no right neighbour: the carousel does not wrap round to row 0.
    EXPECT_EQ(places(), (QStringList{"-", "-", "-", "82.5,35 0.75", "130,30 1"}));
    layout->setSelectedIndex(-1);
    // The pass would deliver a pending commit, so the list below shows that clearing leaves none.
    validate();
    EXPECT_EQ(events, QStringList{"change 4>-1"}) << "no selection commits nothing";
    EXPECT_EQ(places(), QStringList(5, "-"));
    EXPECT_EQ(layout->selectedElement(), nullptr);
}

} // namespace
