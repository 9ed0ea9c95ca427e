/*
 * Presses, moves and releases the pointer on a stage and checks where a Scroller leaves its
 * viewport. The fixture records each vertical scroll position and the interaction and click
 * events, so both the path of a movement and its order can be compared. Time moves only through
 * the test clock: a drag acts at once, while springing back, flinging and paging need the clock to
 * be advanced after the release. The first move that leaves the slop starts the drag without
 * scrolling, so expected distances are counted from that point and not from the press.
 */
#include "tk/lists/Scroller.h"

#include "tk/QStringPrinter.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/loop/TestClock.h"
#include "tk/core/LayoutManager.h"
#include "tk/events/MouseEvent.h"
#include "tk/display/StageRoot.h"
#include "tk/events/TouchInteractionEvent.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

// A 200 x 300 scroller at the stage's origin over a viewport whose content
// is `content` (200 x 1000 unless a test resizes it).
class ScrollerTest : public ::testing::Test {
protected:
    // Declared before the stage and the scroller, so it is there when they are made and is
    // destroyed after them.
    rt::TestClock clock;
    StageRootPtr stage = rt::make<StageRoot>();
    ScrollerPtr scroller = rt::make<Scroller>();
    GroupPtr viewport = rt::make<Group>();
    UIComponentPtr content = rt::make<UIComponent>();
    std::vector<double> positions;
    QStringList log;

    void SetUp() override
    {
        stage->setStageSize(360, 640);
        content->setWidth(200);
        content->setHeight(1000);
        viewport->addElement(content);
        scroller->setViewport(viewport);
        scroller->setWidth(200);
        scroller->setHeight(300);
        stage->addChild(scroller);
        // The first layout is done before the listeners are added, so that positions and log hold
        // nothing from the setup.
        validate();
        viewport->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE,
                                   rt::Listener::function([this](const rt::EventPtr& e) {
                                       const auto& change = static_cast<const rt::PropertyChangeEvent&>(*e);
                                       // The same event type reports changes of different
                                       // properties, so the name has to be checked before the
                                       // value is taken as a vertical position.
                                       if (change.property.toString() == QStringLiteral("verticalScrollPosition"))
                                           positions.push_back(change.newValue.toNumber());
                                   }));
        // These listeners sit on the scroller, so a click on the content is logged here when it
        // bubbles up.
        for (const QString& type : {TouchInteractionEvent::TOUCH_INTERACTION_START,
                                    TouchInteractionEvent::TOUCH_INTERACTION_END, MouseEvent::CLICK})
            scroller->addEventListener(
                type, rt::Listener::function([this](const rt::EventPtr& e) { log.append(e->type()); }));
    }

    static void validate() { LayoutManager::getInstance().validateNow(); }
    double vsp() const { return viewport->verticalScrollPosition(); }
    double hsp() const { return viewport->horizontalScrollPosition(); }
    // Moves the pointer during a press. It does not advance the clock; a test in which speed
    // matters does that between its moves.
    void drag(double x, double y) { stage->mouseMove(x, y, true); }
};

TEST_F(ScrollerTest, PullPastTheTopGoesNegativeThenSpringsBackToZero)
{
    stage->mouseDown(100, 100);
    drag(100, 106);
    EXPECT_EQ(vsp(), 0) << "within the slop a press is no drag";
    EXPECT_TRUE(log.isEmpty());
    // From here the pointer's travel counts. At y = 250 it is 100, which pulls the content to -50,
    // and at y = 332 it is 182, which gives -91.
    drag(100, 150); // the drag starts here
    EXPECT_EQ(log, QStringList{"touchInteractionStart"});
    drag(100, 250);
    EXPECT_EQ(vsp(), -50) << "past the top the content follows at half the pointer's travel";
    drag(100, 332);
    EXPECT_EQ(vsp(), -91);
    EXPECT_TRUE(scroller->dragging());

    stage->mouseUp(100, 332);
    EXPECT_EQ(vsp(), -91) << "the release leaves the content where it was pulled";
    EXPECT_EQ(log, QStringList{"touchInteractionStart"}) << "no click ends a drag; the interaction goes on";
    // Drops the positions of the drag, so that only the steps of the spring are examined below.
    positions.clear();
    // The extra 50 gives the last frame room to run after the settling time is over.
    clock.advance(Scroller::SETTLE_DURATION + 50);
    EXPECT_EQ(vsp(), 0);
    ASSERT_GE(positions.size(), 5u) << "one step a frame";
    // Ascending values from above -91 to 0 mean that the content neither jumps back nor swings
    // past its resting place.
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    EXPECT_GT(positions.front(), -91);
    EXPECT_EQ(positions.back(), 0);
    EXPECT_EQ(log, (QStringList{"touchInteractionStart", "touchInteractionEnd"}));
    EXPECT_FALSE(scroller->settling());
}

TEST_F(ScrollerTest, DragBeyondTheEndSpringsBackToTheLastRestingPosition)
{
    // Content of 1000 in a view of 300 can scroll to 700 at most, so the test starts at the very
    // end.
    viewport->setVerticalScrollPosition(700);
    stage->mouseDown(100, 290);
    drag(100, 280);
    drag(100, 180);
    // The drag starts at y = 280 and goes up 100, so the content moves by half of that: 700 + 50 =
    // 750.
    EXPECT_EQ(vsp(), 750) << "beyond the end at half the travel";
    stage->mouseUp(100, 180);
    clock.advance(Scroller::SETTLE_DURATION + 50);
    EXPECT_EQ(vsp(), scroller->maxVerticalScrollPosition());
    EXPECT_EQ(vsp(), 700);

    // Within the range the content follows one to one and stays where it is left.
    stage->mouseDown(100, 100);
    drag(100, 120);
    drag(100, 220);
    // The drag starts at y = 120 and goes down 100, all of it within the range: 700 - 100 = 600.
    EXPECT_EQ(vsp(), 600);
    stage->mouseUp(100, 220);
    clock.advance(500);
    EXPECT_EQ(vsp(), 600);
}

TEST_F(ScrollerTest, ATapClicksAndADragDoesNot)
{
    content->addEventListener(MouseEvent::CLICK,
                              rt::Listener::function([this](const rt::EventPtr&) { log.append("content click"); }));
    stage->mouseDown(50, 50);
    // The release is 2 and 3 away from the press, which is within the slop, so it still counts as
    // a tap.
    stage->mouseUp(52, 53);
    // The content's own listener runs before the scroller's, as the click bubbles upwards.
    EXPECT_EQ(log, (QStringList{"content click", "click"}));

    log.clear();
    stage->mouseDown(50, 200);
    drag(50, 190);
    drag(50, 100);
    stage->mouseUp(50, 100);
    // The content was left within its range, so there is nothing to settle: the interaction ends
    // at the release, without the clock moving.
    EXPECT_EQ(log, (QStringList{"touchInteractionStart", "touchInteractionEnd"}));
}

TEST_F(ScrollerTest, AFastSwipeFlingsOnAndStopsAtTheEdge)
{
    // Content of 600 leaves a range of 300, short enough for the fling to reach the end.
    content->setHeight(600);
    validate();
    stage->mouseDown(100, 250);
    // Seven moves, 30 apart and 16 ms each. The first starts the drag at y = 240 and the last is
    // at y = 60, so the content stands at 180 on release, with 120 left to the end.
    for (int y = 240; y >= 60; y -= 30) {
        clock.advance(16);
        drag(100, y);
    }
    const double atRelease = vsp();
    stage->mouseUp(100, 60);
    clock.advance(100);
    EXPECT_GT(vsp(), atRelease) << "the content keeps moving";
    clock.advance(3000);
    EXPECT_EQ(vsp(), 300) << "the fling ended at the end";
    EXPECT_FALSE(scroller->settling());
    EXPECT_EQ(log.last(), QStringLiteral("touchInteractionEnd"));
}

TEST_F(ScrollerTest, ScrollPoliciesDecideWhatMayScroll)
{
    struct Case {
        const char* horizontal;
        const char* vertical;
        double contentWidth;
        double contentHeight;
        bool canH;
        bool canV;
    };
    // "auto" allows an axis whose content is larger than the 200 x 300 view. When the content fits
    // both ways, as with 100 x 100, the vertical axis stays scrollable and the horizontal one does
    // not. "on" and "off" decide without regard to the size.
    const Case cases[] = {
        {"auto", "auto", 200, 1000, false, true}, {"auto", "auto", 800, 300, true, false},
        {"auto", "auto", 100, 100, false, true},  {"off", "off", 800, 1000, false, false},
        {"on", "off", 100, 100, true, false},     {"on", "on", 100, 100, true, true},
        {"auto", "auto", 800, 1000, true, true},
    };
    for (const Case& c : cases) {
        scroller->setStyle("horizontalScrollPolicy", QString::fromLatin1(c.horizontal));
        scroller->setStyle("verticalScrollPolicy", QString::fromLatin1(c.vertical));
        content->setWidth(c.contentWidth);
        content->setHeight(c.contentHeight);
        validate();
        // Names the case in a failure message, since the checks below are the same for each one.
        SCOPED_TRACE(QStringLiteral("%1/%2 %3x%4")
                         .arg(c.horizontal, c.vertical)
                         .arg(c.contentWidth)
                         .arg(c.contentHeight)
                         .toStdString());
        EXPECT_EQ(scroller->canScrollHorizontally(), c.canH);
        EXPECT_EQ(scroller->canScrollVertically(), c.canV);
    }
    // Scrolling off: a drag moves nothing.
    stage->mouseDown(100, 200);
    // The last case left both policies on "auto" and the content at 800 x 1000, so this first drag
    // does scroll. It starts at y = 190 and ends at y = 100, which gives 90.
    drag(100, 190);
    drag(100, 100);
    stage->mouseUp(100, 100);
    EXPECT_EQ(vsp(), 90);
    // The policy applies to the next press without a validation. The same drag as before would
    // otherwise bring the position to 180.
    scroller->setStyle("verticalScrollPolicy", QStringLiteral("off"));
    stage->mouseDown(100, 200);
    drag(100, 190);
    drag(100, 100);
    EXPECT_EQ(vsp(), 90) << "where the first drag left it";
    stage->mouseUp(100, 100);
}

TEST_F(ScrollerTest, PageScrollingEndsOnAPage)
{
    scroller->setPageScrollingEnabled(true);
    scroller->setStyle("horizontalScrollPolicy", QStringLiteral("on"));
    scroller->setStyle("verticalScrollPolicy", QStringLiteral("off"));
    content->setWidth(1000); // five pages of 200
    content->setHeight(300);
    validate();
    // The content travels `distance` (positive: towards the end) in four steps.
    const auto swipe = [this](double distance, std::int64_t stepMs) {
        // Content moves against the position: to get further towards the end the pointer has to go
        // left, hence the negative direction for a positive distance.
        const double direction = distance > 0 ? -1 : 1;
        double x = 150;
        stage->mouseDown(x, 100);
        // This step of 10 only leaves the slop. It is not part of `distance`, which is then
        // covered in four equal moves.
        x += direction * 10; // the drag starts here
        stage->mouseMove(x, 100, true);
        for (int i = 0; i < 4; ++i) {
            clock.advance(stepMs);
            x += direction * std::abs(distance) / 4;
            stage->mouseMove(x, 100, true);
        }
        stage->mouseUp(x, 100);
        // Lets the page come to rest, so that the next swipe starts from a whole page.
        clock.advance(Scroller::SETTLE_DURATION + 50);
    };
    // 120 is past the middle of the 200 wide page, so it goes on to 200. The next swipe reaches
    // 260, short of the middle at 300, and falls back to 200.
    swipe(120, 200); // slow, more than half a page: the next page
    EXPECT_EQ(hsp(), 200);
    swipe(60, 200); // slow, less than half a page: back
    EXPECT_EQ(hsp(), 200);
    // 30 in 20 ms is far less than half a page, but the speed decides: on from 200 to 400.
    swipe(30, 5); // fast and short: on in the swipe's direction
    EXPECT_EQ(hsp(), 400);
    // The drag itself goes from 400 to 240. The page is counted from where the swipe began, so it
    // ends at 200 however fast it was.
    swipe(-160, 5); // fast the other way: one page back, not two
    EXPECT_EQ(hsp(), 200);
    EXPECT_EQ(vsp(), 0);
}

TEST_F(ScrollerTest, ReplacingTheViewportAnnouncesIt)
{
    int changes = 0;
    scroller->addEventListener(Scroller::VIEWPORT_CHANGED,
                               rt::Listener::function([&](const rt::EventPtr&) { ++changes; }));
    auto other = rt::make<Group>();
    scroller->setViewport(other);
    scroller->setViewport(other);
    // Setting the viewport that is already in place announces nothing.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(other->clipAndEnableScrolling());
    EXPECT_EQ(other->parent(), scroller->skin().get()) << "the viewport lives in the scroller's skin";
    // The old viewport is taken out of the skin, so it can be used elsewhere.
    EXPECT_EQ(viewport->parent(), nullptr);
    validate();
    EXPECT_EQ(other->width(), 200);
    EXPECT_EQ(other->height(), 300);
}

TEST_F(ScrollerTest, AnInnerScrollerTakesItsOwnAxisAndLeavesTheOtherToTheOuterOne)
{
    auto inner = rt::make<Scroller>();
    auto strip = rt::make<Group>();
    auto wide = rt::make<UIComponent>();
    wide->setWidth(1000);
    wide->setHeight(100);
    strip->addElement(wide);
    inner->setViewport(strip);
    inner->setWidth(200);
    inner->setHeight(100);
    // With its vertical axis off, the inner scroller has no use for an upward drag, which leaves
    // that press to the outer one.
    inner->setStyle("verticalScrollPolicy", QStringLiteral("off"));
    viewport->addElement(inner); // over the top of the outer content
    validate();

    // Sideways first: the inner scroller takes the press, though the pointer then goes down too.
    stage->mouseDown(150, 50);
    drag(140, 52);
    drag(40, 95);
    drag(30, 140);
    stage->mouseUp(30, 140);
    clock.advance(500);
    // The drag starts at x = 140 and ends at x = 30, which gives 110. The way down from 52 to 140
    // scrolls nothing, because the axis is settled when the drag starts.
    EXPECT_EQ(strip->horizontalScrollPosition(), 110);
    EXPECT_EQ(vsp(), 0);

    // Upwards first: the outer one takes it, though the pointer then goes sideways.
    stage->mouseDown(150, 90);
    drag(152, 80);
    drag(52, 40);
    drag(20, 30);
    stage->mouseUp(20, 30);
    clock.advance(500);
    // The first move goes 10 up and just 2 sideways, so the outer scroller takes the press at y =
    // 80. The pointer ends at y = 30, which gives 50, and the strip keeps its 110.
    EXPECT_EQ(vsp(), 50);
    EXPECT_EQ(strip->horizontalScrollPosition(), 110);
}

TEST_F(ScrollerTest, ContentThatShrinksPullsTheRestingWindowBack)
{
    viewport->setVerticalScrollPosition(700);
    content->setHeight(500);
    validate();
    // Content of 500 in a view of 300 allows 200 at most. The clock is not advanced, so the
    // correction comes with the layout and not as a spring.
    EXPECT_EQ(vsp(), 200);
}

} // namespace
