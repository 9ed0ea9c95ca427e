/*
 * Drives a view's rotation adapter on a stage with a test clock, and checks the flip between the
 * front and back faces. The fixture builds the view and puts it on the stage; tests then start
 * flips by calling rotate() or with pointer events, and advance the clock to look at angles,
 * visible faces and direction in between. Flips alternate, so each starts from the angle and
 * direction the previous one left. Tests that need other settings replace the fixture's view and
 * must configure it before show().
 */
#include "os/ui/mvc/adapter/RotationAdapter.h"

#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/controller/IController.h"
#include "os/ui/mvc/view/View.h"
#include "rt/events/DataEvent.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/containers/Group.h"
#include "tk/display/StageRoot.h"
#include "tk/effects/Effect.h"

namespace {

using os::ui::mvc::adapter::RotationAdapter;
using os::ui::mvc::view::View;

// A 200 x 300 view at (20, 20) whose rotation adapter exists before its
// creation completes; "rotate" events reaching the view are journaled with
// their data.
struct RotationTest : uitest::UiTest {
    rt::TestClock clock;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    // Some tests put a new view here. The "rotate" listener from SetUp stays on the first one, so
    // `journal` records nothing for a replacement.
    std::shared_ptr<View> view = rt::make<View>();
    QStringList journal;

    void SetUp() override
    {
        UiTest::SetUp();
        stage->setStageSize(360, 640);
        view->move(20, 20);
        view->setWidth(200);
        view->setHeight(300);
        view->addEventListener(QStringLiteral("rotate"), rt::Listener::function([this](const rt::EventPtr& e) {
                                   const auto* data = dynamic_cast<const rt::DataEvent*>(e.get());
                                   journal << QStringLiteral("rotate ") + (data ? data->data().toString() : "?");
                               }));
    }
    RotationAdapter& adapter() const { return *view->controller()->rotationAdapter(); }
    // The call to adapter() looks idle but must come before addChild: asking for the adapter is
    // what brings it into being ahead of the view's creation.
    void show()
    {
        adapter();
        stage->addChild(view);
        frames(2);
    }
    void frames(int count) { clock.advance(rt::Loop::FRAME_INTERVAL * count); }
    tk::GroupPtr front() const { return view->mainGroup(); }
    tk::GroupPtr back() const { return view->partAs<tk::Group>(QStringLiteral("layerGroup")); }
    // "front" or "back": the face that shows.
    QString showing() const
    {
        // Both faces visible would read "frontback" and neither an empty string, so comparing with
        // one name also proves that the other face is hidden.
        return QStringLiteral("%1%2").arg(front()->visible() ? "front" : "").arg(back()->visible() ? "back" : "");
    }
};

TEST_F(RotationTest, AFlipTurnsTheViewSwapsTheFacesPastHalfTimeAndReversesTheDirection)
{
    show();
    ASSERT_TRUE(front() && back());
    EXPECT_EQ(showing(), "front");
    EXPECT_EQ(back()->rotationY(), 180) << "turned in advance";
    // The turn is centred: half of the 200 by 300 size gives 100 and 150.
    EXPECT_EQ(view->transformX(), 100);
    EXPECT_EQ(view->transformY(), 150);
    EXPECT_FALSE(adapter().rotated());

    const double half = tk::Effect::DEFAULT_DURATION / 2;
    struct Step {
        double angleAtStart, angleAtEnd;
        QString beforeHalf, afterHalf, direction;
        bool rotated;
    };
    // The second step starts at the 180 degrees where the first ends, so the steps only work in
    // this order.
    const Step steps[] = {{0, 180, "front", "back", "rightToLeft", true},
                          {180, 0, "back", "front", "leftToRight", false}};
    for (const Step& s : steps) {
        journal.clear();
        adapter().rotate();
        EXPECT_EQ(view->rotationY(), s.angleAtStart);
        // Stops 20 short of half time; the advance of 40 below then lands 20 past it, so the swap
        // of faces is pinned to that narrow span.
        clock.advance(static_cast<std::int64_t>(half) - 20);
        EXPECT_EQ(showing(), s.beforeHalf);
        // Asked in mid-flip, this must neither restart nor queue a turn; the single journal entry
        // at the end proves it.
        adapter().rotate();
        clock.advance(40);
        EXPECT_EQ(showing(), s.afterHalf);
        EXPECT_EQ(view->rotationX(), 0);
        clock.advance(static_cast<std::int64_t>(half) + 100);
        EXPECT_EQ(view->rotationY(), s.angleAtEnd);
        EXPECT_EQ(adapter().direction(), s.direction);
        EXPECT_EQ(adapter().rotated(), s.rotated);
        EXPECT_EQ(journal, QStringList{"rotate true"}) << "the flip asked while playing was ignored";
    }
}

// Two directions turn about the X axis and two about Y. In each pair one runs from 0 to 180 with
// the back turned by 180 in advance, the other from 180 to 0 with the back left at 0.
TEST_F(RotationTest, TheDirectionAtCreationChoosesTheAxisAndTheBacksTurn)
{
    struct Case {
        QString direction;
        double backX, backY, viewXFrom, viewXTo, viewYFrom, viewYTo;
    };
    const Case cases[] = {
        {"topToBottom", 180, 0, 0, 180, 0, 0},
        {"bottomToTop", 0, 0, 180, 0, 0, 0},
        {"leftToRight", 0, 180, 0, 0, 0, 180},
        {"rightToLeft", 0, 0, 0, 0, 180, 0},
    };
    for (const Case& c : cases) {
        view = rt::make<View>();
        view->setWidth(200);
        view->setHeight(300);
        // Set before show(), because the back face gets its turn when the view is created.
        view->setRotateDirection(c.direction);
        show();
        EXPECT_EQ(back()->rotationX(), c.backX) << c.direction.toStdString();
        EXPECT_EQ(back()->rotationY(), c.backY) << c.direction.toStdString();
        adapter().rotate();
        EXPECT_EQ(view->rotationX(), c.viewXFrom) << c.direction.toStdString();
        EXPECT_EQ(view->rotationY(), c.viewYFrom) << c.direction.toStdString();
        clock.advance(static_cast<std::int64_t>(tk::Effect::DEFAULT_DURATION) + 50);
        EXPECT_EQ(view->rotationX(), c.viewXTo) << c.direction.toStdString();
        EXPECT_EQ(view->rotationY(), c.viewYTo) << c.direction.toStdString();
        EXPECT_EQ(adapter().direction(), RotationAdapter::opposite(c.direction));
        EXPECT_EQ(view->rotateDirection(), RotationAdapter::opposite(c.direction)) << "the view forwards it";
        // The stage is shared by all rows, so each view is taken off before the next one is added.
        stage->removeChild(view);
    }
}

// A flip by pointer needs all of these: a rotatable view, a press on it, and the pointer leaving
// its bounds with the button still down. Each failing row drops one condition.
TEST_F(RotationTest, PressingInsideAndLeavingWithTheButtonHeldFlipsARotatableView)
{
    struct Case {
        const char* what;
        bool rotatable;
        bool press;
        bool held;
        double leaveX;
        bool flips;
    };
    const Case cases[] = {
        {"press and leave held", true, true, true, 300, true},
        {"leave released", true, true, false, 300, false},
        {"no press", true, false, true, 300, false},
        {"from one child to another", true, true, true, 150, false},
        {"not rotatable", false, true, true, 300, false},
    };
    for (const Case& c : cases) {
        view = rt::make<View>();
        view->move(20, 20);
        view->setWidth(200);
        view->setHeight(300);
        view->setRotatable(c.rotatable);
        show();
        // Brings the pointer onto the view with the button up, so that the later move is a real
        // leave even in the row without a press.
        stage->mouseMove(120, 40, false);
        if (c.press)
            stage->mouseDown(120, 40);
        // The view spans 20 to 220 across and 20 to 320 down. An x of 300 is outside it, while 150
        // is paired with y 200 and stays inside, crossing only between its children.
        stage->mouseMove(c.leaveX, c.leaveX > 220 ? 40 : 200, c.held);
        frames(1);
        // One frame is enough: a flip in the default direction starts at 0, so any angle above
        // that means it has begun.
        EXPECT_EQ(view->rotationY() > 0, c.flips) << c.what;
        stage->mouseUp(c.leaveX, 40);
        // Lets a started flip run out before the view is removed.
        clock.advance(1000);
        stage->removeChild(view);
    }

    // Arming later: rotatable turned on after creation.
    view = rt::make<View>();
    view->setWidth(200);
    view->setHeight(300);
    show();
    adapter().setRotatable(true);
    stage->mouseDown(100, 100);
    stage->mouseMove(300, 100, true);
    frames(1);
    EXPECT_GT(view->rotationY(), 0);
}

} // namespace
