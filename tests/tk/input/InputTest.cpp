/*
 * Feeds pointer, gesture, focus and key input straight into a stage root and checks which objects
 * hear of it, in what order and with what data. The fixture puts two buttons in a panel on the
 * stage, and watch() adds listeners that append a line to a shared log. The expected lists are
 * compared whole in nearly all places, so a missing, extra or misplaced event fails the test.
 * Dispatch is synchronous, so the log can be read right after the call and is cleared between
 * phases. Double clicks and swipes depend on time, which the tests move with the clock.
 */
#include "rt/loop/TestClock.h"
#include "tk/QStringPrinter.h"
#include "tk/core/UIComponent.h"
#include "tk/display/StageRoot.h"
#include "tk/events/FocusEvent.h"
#include "tk/events/KeyboardEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/events/TransformGestureEvent.h"
#include "tk/input/Keyboard.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

// The stage holds `panel` (0,0 200x200) with two buttons side by side.
class InputTest : public ::testing::Test {
protected:
    // Declared ahead of the stage so that it is constructed first and destroyed after it.
    rt::TestClock clock;
    StageRootPtr stage = rt::make<StageRoot>();
    UIComponentPtr panel = component("panel", 0, 0, 200, 200);
    // The buttons span x 10 to 60 and 100 to 150, so stage point 15,20 is 5,10 inside the left one
    // and 120,20 hits the right one.
    UIComponentPtr left = component("left", 10, 10, 50, 50);
    UIComponentPtr right = component("right", 100, 10, 50, 50);
    QStringList log;

    void SetUp() override
    {
        stage->setStageSize(360, 640);
        stage->setName("stage");
        stage->addChild(panel);
        panel->addChild(left);
        panel->addChild(right);
    }

    static UIComponentPtr component(const char* name, double x, double y, double w, double h)
    {
        auto c = rt::make<UIComponent>();
        c->setName(QString::fromLatin1(name));
        c->move(x, y);
        // The size is set directly because these tests run no layout pass before they send input.
        c->setActualSize(w, h);
        return c;
    }

    // Logs "<object> <type>" for every event of these types that reaches the object as target or by bubbling.
    void watch(const DisplayObjectPtr& object, const QStringList& types)
    {
        // The object holds its listeners, so capturing the shared pointer would make a cycle that
        // keeps the object alive; the raw pointer avoids that.
        DisplayObject* o = object.get();
        for (const QString& type : types)
            object->addEventListener(type, rt::Listener::function([this, o](const rt::EventPtr& e) {
                                         auto* target = dynamic_cast<DisplayObject*>(e->targetObject());
                                         QString line = o->name() + QLatin1Char(' ') + e->type();
                                         // A bubbled event has another target than the listening
                                         // object: a press on the left button reads "left
                                         // mouseDown" there and "stage mouseDown from left" at the
                                         // stage.
                                         if (target != o)
                                             line += QStringLiteral(" from ") + target->name();
                                         log.append(line);
                                     }));
    }
};

TEST_F(InputTest, PressAndReleaseOnOneObjectClickItWithCoordinatesAndKeys)
{
    MouseEventPtr click;
    left->addEventListener(MouseEvent::CLICK, rt::Listener::function([&](const rt::EventPtr& e) {
                               click = std::static_pointer_cast<MouseEvent>(e);
                           }));
    watch(left, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK});
    watch(stage, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK});

    stage->mouseDown(15, 20);
    stage->mouseUp(16, 21, StageRoot::Shift | StageRoot::Control);
    // The click is sent only after the mouse up has bubbled to the stage.
    EXPECT_EQ(log, (QStringList{"left mouseDown", "stage mouseDown from left", "left mouseUp",
                                "stage mouseUp from left", "left click", "stage click from left"}));
    ASSERT_TRUE(click);
    // The click carries the release point relative to its target: 16 - 10 = 6 and 21 - 10 = 11,
    // where the press would give 5 and 10. The modifier keys come from the release too.
    EXPECT_EQ(click->localX, 6);
    EXPECT_EQ(click->localY, 11);
    EXPECT_EQ(click->stageX, 16);
    EXPECT_TRUE(click->shiftKey);
    EXPECT_TRUE(click->ctrlKey);
    EXPECT_FALSE(click->buttonDown);

    log.clear();
    stage->mouseDown(15, 20);
    // The release lands on the right button, which is not watched itself, so only the stage logs
    // it.
    stage->mouseUp(120, 20);
    EXPECT_EQ(log, (QStringList{"left mouseDown", "stage mouseDown from left", "stage mouseUp from right"}))
        << "released elsewhere: no click";
}

TEST_F(InputTest, EmptyStageAreaTargetsTheStageItself)
{
    watch(stage, {MouseEvent::MOUSE_DOWN});
    // The panel ends at 200,200, so nothing but the stage lies here and the line has no "from".
    stage->mouseDown(300, 300);
    EXPECT_EQ(log, QStringList{"stage mouseDown"});
}

TEST_F(InputTest, RollOverAndOutFollowThePointerAcrossTheTree)
{
    const QStringList types = {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT, MouseEvent::MOUSE_OVER,
                               MouseEvent::MOUSE_OUT};
    watch(panel, types);
    watch(left, types);
    watch(right, types);
    stage->mouseMove(20, 20, false);
    // Mouse over bubbles, so the panel logs the button's event; roll over is sent to each entered
    // object by itself, the outer one first.
    EXPECT_EQ(log, (QStringList{"left mouseOver", "panel mouseOver from left", "panel rollOver", "left rollOver"}));
    log.clear();
    stage->mouseMove(110, 20, false);
    EXPECT_EQ(log, (QStringList{"left mouseOut", "panel mouseOut from left", "left rollOut", "right mouseOver",
                                "panel mouseOver from right", "right rollOver"}))
        << "the panel stays rolled over";
    log.clear();
    stage->mouseMove(300, 300, false);
    // Roll outs run from the inner object to the outer one, the reverse of entering.
    EXPECT_EQ(log, (QStringList{"right mouseOut", "panel mouseOut from right", "right rollOut", "panel rollOut"}));
    log.clear();
    stage->mouseMove(20, 20, false);
    stage->mouseLeave();
    // The first four lines are those of entering the left button; the rest show that leaving the
    // stage ends like a move to a bare spot.
    EXPECT_EQ(log.mid(4), (QStringList{"left mouseOut", "panel mouseOut from left", "left rollOut", "panel rollOut"}));
}

TEST_F(InputTest, DoubleClickReplacesTheSecondClickWhenEnabled)
{
    watch(left, {MouseEvent::CLICK, MouseEvent::DOUBLE_CLICK});
    const auto tap = [this] {
        stage->mouseDown(20, 20);
        stage->mouseUp(20, 20);
    };
    // The clock stands still between these taps, so only the disabled setting keeps them from
    // pairing.
    tap();
    tap();
    EXPECT_EQ(log, (QStringList{"left click", "left click"})) << "not enabled: two clicks";

    log.clear();
    left->setDoubleClickEnabled(true);
    // Keeps the next tap from pairing with the earlier ones. Counted from the start, the taps then
    // fall at 1000, 1200 and 2200: the second pairs with the first, the third comes too late.
    clock.advance(1000);
    tap();
    clock.advance(200);
    tap();
    clock.advance(1000);
    tap();
    EXPECT_EQ(log, (QStringList{"left click", "left doubleClick", "left click"}));
}

TEST_F(InputTest, AQuickSidewaysStrokeSwipesThePressedObject)
{
    // The time `after` passes between press and release; an empty `expected` means that no swipe
    // is sent.
    struct Case {
        const char* what;
        double toX, toY;
        std::int64_t after;
        QString expected;
    };
    // From the press at 15,25 the accepted strokes run 45, -45 and 40 sideways, while 35 is too
    // short. A drop of 10 over 40 still passes, one of 23 over 45 does not. The maximum duration
    // itself is still in time.
    const Case cases[] = {
        {"to the right", 60, 25, 100, "panel gestureSwipe from left 1 0 at 5,15"},
        {"to the left", -30, 20, 100, "panel gestureSwipe from left -1 0 at 5,15"},
        {"just far enough, just in time", 55, 35, StageRoot::SWIPE_MAX_DURATION,
         "panel gestureSwipe from left 1 0 at 5,15"},
        {"too short", 50, 20, 100, ""},
        {"too slow", 60, 20, StageRoot::SWIPE_MAX_DURATION + 1, ""},
        {"too steep", 60, 48, 100, ""},
    };
    TransformGestureEventPtr swipe;
    panel->addEventListener(TransformGestureEvent::GESTURE_SWIPE, rt::Listener::function([&](const rt::EventPtr& e) {
                                swipe = std::static_pointer_cast<TransformGestureEvent>(e);
                            }));
    watch(panel, {TransformGestureEvent::GESTURE_SWIPE});
    for (const Case& c : cases) {
        log.clear();
        // Without the reset, a case that yields no swipe would append the data of the one before.
        swipe.reset();
        clock.advance(1000);
        stage->mouseDown(15, 25);
        stage->mouseMove((15 + c.toX) / 2, 25, true);
        clock.advance(c.after);
        stage->mouseUp(c.toX, c.toY);
        QString seen = log.isEmpty() ? QString() : log.first();
        // The point is that of the press within the target, 15 - 10 = 5 and 25 - 10 = 15, wherever
        // the release was and although the panel listens. The offset gives the direction, not the
        // distance.
        if (swipe)
            seen += QStringLiteral(" %1 %2 at %3,%4")
                        .arg(swipe->offsetX)
                        .arg(swipe->offsetY)
                        .arg(swipe->localX)
                        .arg(swipe->localY);
        EXPECT_EQ(seen, c.expected) << c.what;
    }
}

TEST_F(InputTest, APinchStepZoomsTheObjectUnderThePointerAndAListenerCanStopIt)
{
    TransformGestureEventPtr zoom;
    left->addEventListener(TransformGestureEvent::GESTURE_ZOOM, rt::Listener::function([&](const rt::EventPtr& e) {
                               zoom = std::static_pointer_cast<TransformGestureEvent>(e);
                           }));
    watch(left, {TransformGestureEvent::GESTURE_ZOOM});
    watch(panel, {TransformGestureEvent::GESTURE_ZOOM});
    stage->zoomGesture(20, 30, 1.25, 0.8);
    EXPECT_EQ(log, (QStringList{"left gestureZoom", "panel gestureZoom from left"}));
    ASSERT_TRUE(zoom);
    EXPECT_EQ(zoom->scaleX, 1.25);
    EXPECT_EQ(zoom->scaleY, 0.8);
    EXPECT_EQ(QPointF(zoom->localX, zoom->localY), QPointF(10, 20));
    EXPECT_EQ(QPointF(zoom->stageX, zoom->stageY), QPointF(20, 30));
    const auto copy = std::static_pointer_cast<TransformGestureEvent>(zoom->clone());
    EXPECT_EQ(copy->scaleX, 1.25) << "a replayed step keeps its factors";
    EXPECT_EQ(copy->scaleY, 0.8);

    // The handler that takes the step keeps it from the others.
    log.clear();
    // Priority 10 runs this listener before those added earlier. Stopping immediately holds back
    // the others on the same object as well as the bubbling to the panel.
    left->addEventListener(TransformGestureEvent::GESTURE_ZOOM,
                           rt::Listener::function([](const rt::EventPtr& e) { e->stopImmediatePropagation(); }), false,
                           10);
    stage->zoomGesture(20, 30, 1.1, 1.1);
    EXPECT_TRUE(log.isEmpty()) << log.join(u',').toStdString();
}

TEST_F(InputTest, FocusMovesWithEventsAndToleratesAnyObject)
{
    const QStringList types = {FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT};
    watch(left, types);
    watch(panel, types);
    stage->setFocus(left);
    EXPECT_EQ(stage->focus(), left.get());
    EXPECT_EQ(log, (QStringList{"left focusIn", "panel focusIn from left"}));

    log.clear();
    stage->setFocus(panel); // a container takes it too: the field loses it
    EXPECT_EQ(log, (QStringList{"left focusOut", "panel focusOut from left", "panel focusIn"}));
    EXPECT_EQ(stage->focus(), panel.get());

    stage->setFocus(rt::make<UIComponent>()); // not on this stage: ignored
    EXPECT_EQ(stage->focus(), panel.get());
    EXPECT_FALSE(stage->showFocusIndicator());

    stage->removeChild(panel);
    EXPECT_EQ(stage->focus(), nullptr) << "an object that leaves the stage loses the focus";

    // A press gives the focus to the nearest component that takes it.
    stage->addChild(panel);
    left->setFocusEnabled(true);
    // A press looks for a component with focus enabled, whereas setFocus() above took the panel
    // without that.
    stage->mouseDown(20, 20);
    EXPECT_EQ(stage->focus(), left.get());
    stage->mouseDown(120, 20);
    EXPECT_EQ(stage->focus(), left.get()) << "a press on a component that takes no focus leaves it";
}

TEST_F(InputTest, KeysGoToTheFocusAndCanBePrevented)
{
    KeyboardEventPtr seen;
    panel->addEventListener(KeyboardEvent::KEY_UP, rt::Listener::function([&](const rt::EventPtr& e) {
                                seen = std::static_pointer_cast<KeyboardEvent>(e);
                            }));
    left->setFocus();
    // The answer is true as long as no listener prevents the event.
    EXPECT_TRUE(stage->keyUp(Keyboard::V, 'v', StageRoot::Control));
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->target().get(), left.get());
    EXPECT_EQ(seen->keyCode, Keyboard::V);
    EXPECT_TRUE(seen->ctrlKey);

    // Key events bubble, so this listener on the stage can prevent one aimed at the focused
    // button.
    stage->addEventListener(KeyboardEvent::KEY_DOWN,
                            rt::Listener::function([](const rt::EventPtr& e) { e->preventDefault(); }));
    EXPECT_FALSE(stage->keyDown(Keyboard::BACK, 0)) << "the back key can be kept from leaving the app";
    stage->setFocus(nullptr);
    // The false answer is the proof of delivery: the listener on the stage must have run.
    EXPECT_FALSE(stage->keyDown(Keyboard::DELETE, 0)) << "without focus the stage receives the keys";

    EXPECT_EQ(Keyboard::fromQtKey(Qt::Key_Left), Keyboard::LEFT);
    EXPECT_EQ(Keyboard::fromQtKey(Qt::Key_Backspace), Keyboard::BACKSPACE);
    EXPECT_EQ(Keyboard::fromQtKey(Qt::Key_Return), Keyboard::ENTER);
    EXPECT_EQ(Keyboard::fromQtKey(Qt::Key_V), Keyboard::V);
    EXPECT_EQ(Keyboard::fromQtKey(Qt::Key_Back), Keyboard::BACK);
}

} // namespace
