/*
 * Exercises modal and plain pop-ups, skinnable containers, alerts and title windows against a 360
 * by 640 stage with simulated mouse input and a hand-driven clock. Two test skins supply the
 * container's states, one switching at once and one fading, to show when a close completes.
 * Layout, skin states and fades move on only when a test advances the clock, so most checks follow
 * a frame or a stretch of milliseconds. The pop-up manager, the style manager and the alert's
 * button sizes are shared by the whole process and must be put back after use.
 */
#include "rt/core/Class.h"
#include "rt/log/LogCapture.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/QStringPrinter.h"
#include "tk/controls/Button.h"
#include "tk/display/StageRoot.h"
#include "tk/effects/Fade.h"
#include "tk/events/CloseEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/events/PopUpEvent.h"
#include "tk/popups/Alert.h"
#include "tk/popups/PopUpManager.h"
#include "tk/popups/SkinnablePopUpContainer.h"
#include "tk/popups/TitleWindow.h"
#include "tk/skins/SkinnableContainerSkin.h"
#include "tk/states/SetProperty.h"
#include "tk/states/State.h"
#include "tk/states/Transition.h"
#include "tk/styles/CSSStyleDeclaration.h"
#include "tk/styles/StyleManager.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

// A pop-up skin with the container's four states.
class StatefulPopUpSkin : public SkinnableContainerSkin {
    RT_OBJECT
public:
    StatefulPopUpSkin()
    {
        // No transitions are set, so a change to "closed" is complete at once and the container
        // can finish closing inside the call.
        setStates({rt::make<State>(QStringLiteral("normal")), rt::make<State>(QStringLiteral("disabled")),
                   rt::make<State>(QStringLiteral("closed")), rt::make<State>(QStringLiteral("disabledAndClosed"))});
    }
};

// The same with a panel that the closed states hide and that fades over
// 100 ms on the passages between open and closed.
class FadingPopUpSkin : public SkinnableContainerSkin {
    RT_OBJECT
public:
    // Made with the object rather than in createChildren, because the constructor's overrides and
    // fades already need it as their target.
    UIComponentPtr chrome = rt::make<UIComponent>();

    FadingPopUpSkin()
    {
        // Called once for each closed state, so that the two states do not share one override
        // object.
        const auto hide = [this] {
            return std::vector<IOverridePtr>{
                rt::make<SetProperty>(OverrideTarget(chrome), QStringLiteral("visible"), rt::Value(false))};
        };
        setStates({rt::make<State>(QStringLiteral("normal")), rt::make<State>(QStringLiteral("disabled")),
                   rt::make<State>(QStringLiteral("closed"), hide()),
                   rt::make<State>(QStringLiteral("disabledAndClosed"), hide())});
        std::vector<TransitionPtr> fades;
        // One transition for each direction, each with its own Fade on the same panel. Passages to
        // or from the disabled states have none and switch at once.
        for (const auto& [from, to] : {std::pair{"closed", "normal"}, std::pair{"normal", "closed"}}) {
            auto fade = rt::make<Fade>(chrome);
            fade->setDuration(100);
            fades.push_back(rt::make<Transition>(from, to, fade));
        }
        setTransitions(std::move(fades));
    }

protected:
    void createChildren() override
    {
        SkinnableContainerSkin::createChildren();
        addElement(chrome);
    }
};

} // namespace

RT_DEFINE_CLASS(StatefulPopUpSkin, "tk.test::StatefulPopUpSkin", b)
{
    b.base<SkinnableContainerSkin>();
}

RT_DEFINE_CLASS(FadingPopUpSkin, "tk.test::FadingPopUpSkin", b)
{
    b.base<SkinnableContainerSkin>();
}

namespace {

class PopUpTest : public ::testing::Test {
protected:
    rt::TestClock clock;
    // The skins must settle: a layout that keeps invalidating itself is logged.
    rt::LogCapture logs{rt::LogLevel::Warn};
    StageRootPtr stage = rt::make<StageRoot>();
    UIComponentPtr screen = rt::make<UIComponent>();
    int screenClicks = 0;

    void SetUp() override
    {
        // The screen fills the stage by percentages, so its box is 360 by 640 after the first
        // frame. The centring figures in the tests rest on that.
        stage->setStageSize(360, 640);
        screen->setPercentWidth(100);
        screen->setPercentHeight(100);
        stage->addChild(screen);
        screen->addEventListener(MouseEvent::CLICK,
                                 rt::Listener::function([this](const rt::EventPtr&) { ++screenClicks; }));
        frame();
    }
    // The manager outlives the fixture, so whatever a test left open is removed here and cannot
    // cover the next test's screen.
    void TearDown() override
    {
        EXPECT_FALSE(logs.contains("did not settle"));
        for (const auto& popUp : PopUpManager::getInstance().popUps())
            PopUpManager::getInstance().removePopUp(popUp);
    }
    // Moves time on by one loop interval, which lets pending layout and skin state changes take
    // place.
    void frame() { clock.advance(rt::Loop::FRAME_INTERVAL); }
    // Press and release at the same stage point, which the stage turns into a click on whatever
    // lies on top there.
    void tap(double x, double y)
    {
        stage->mouseDown(x, y);
        stage->mouseUp(x, y);
    }
    // Aims at the object's centre in stage coordinates: a 100 by 80 box at 130,280 is tapped at
    // 180,320.
    void tap(const DisplayObject& object)
    {
        const QPointF centre = object.localToGlobal(QPointF(object.width() / 2, object.height() / 2));
        tap(centre.x(), centre.y());
    }
    static UIComponentPtr box(double width, double height)
    {
        auto c = rt::make<UIComponent>();
        c->setWidth(width);
        c->setHeight(height);
        return c;
    }
};

TEST_F(PopUpTest, AModalPopUpBlocksInputBeneathUntilRemoved)
{
    const UIComponentPtr popUp = box(100, 80);
    int popUpClicks = 0;
    popUp->addEventListener(MouseEvent::CLICK, rt::Listener::function([&](const rt::EventPtr&) { ++popUpClicks; }));
    PopUpManager& manager = PopUpManager::getInstance();
    manager.addPopUp(popUp, screen, true);
    manager.centerPopUp(popUp);
    // Centred over the screen: (360 - 100) / 2 = 130 and (640 - 80) / 2 = 280.
    EXPECT_EQ(popUp->x(), 130);
    EXPECT_EQ(popUp->y(), 280);
    EXPECT_TRUE(popUp->isPopUp());
    EXPECT_EQ(popUp->owner(), screen.get());

    // This point is outside the pop-up but over the screen, so only the modal layer can keep the
    // click from arriving.
    tap(10, 10);
    EXPECT_EQ(screenClicks, 0);
    tap(*popUp);
    EXPECT_EQ(popUpClicks, 1);

    const auto layer = std::dynamic_pointer_cast<UIComponent>(manager.modalLayerOf(popUp.get()));
    ASSERT_TRUE(layer);
    // The layer sits immediately beneath its pop-up, so it covers everything lower while the
    // pop-up itself stays clickable.
    EXPECT_EQ(stage->getChildIndex(layer) + 1, stage->getChildIndex(popUp));
    EXPECT_EQ(layer->getStyle("modalTransparency").toNumber(), 0.5) << "the global default";
    // The layer already exists when the global style changes, so this shows that it looks the
    // value up again instead of keeping the first one. The style is cleared afterwards because
    // later tests share the style manager.
    CSSStyleDeclaration& global = StyleManager::getInstance().getOrCreateStyleDeclaration("global");
    global.setStyle("modalTransparency", 0.2);
    EXPECT_EQ(layer->getStyle("modalTransparency").toNumber(), 0.2);
    global.clearStyle("modalTransparency");
    stage->setStageSize(640, 360);
    frame();
    EXPECT_EQ(layer->width(), 640) << "the layer follows the stage";

    manager.removePopUp(popUp);
    EXPECT_FALSE(popUp->parent());
    EXPECT_FALSE(layer->parent());
    // The same tap that was swallowed before now gets through, bringing the count from 0 to 1.
    tap(10, 10);
    EXPECT_EQ(screenClicks, 1);

    // Taken off the stage without the manager, it still takes its layer along.
    manager.addPopUp(popUp, screen, true);
    stage->removeChild(popUp);
    EXPECT_FALSE(manager.isShown(popUp.get()));
    tap(10, 10);
    EXPECT_EQ(screenClicks, 2);
}

TEST_F(PopUpTest, APopUpIsCentredOnItsOwnersBoxWhateverTheOwnerHoldsBeyondIt)
{
    // Content past the owner's edge, as a pager's further pages.
    const UIComponentPtr beyond = box(720, 100);
    beyond->setX(360);
    screen->addChild(beyond);
    const UIComponentPtr popUp = box(100, 80);
    PopUpManager::getInstance().addPopUp(popUp, screen, true);
    PopUpManager::getInstance().centerPopUp(popUp);
    EXPECT_EQ(popUp->x(), 130);
    EXPECT_EQ(popUp->y(), 280);
}

TEST_F(PopUpTest, ANonModalPopUpLeavesTheScreenBeneathWorking)
{
    const UIComponentPtr popUp = box(100, 80);
    PopUpManager::getInstance().addPopUp(popUp, screen, false);
    EXPECT_FALSE(PopUpManager::getInstance().modalLayerOf(popUp.get()));
    // Far from the 100 by 80 pop-up, so with no modal layer the tap lands on the screen.
    tap(300, 600);
    EXPECT_EQ(screenClicks, 1);
}

TEST_F(PopUpTest, AContainerClosesAfterItsClosedStateWithCommitAndData)
{
    auto container = rt::make<SkinnablePopUpContainer>();
    // The skin class is set before opening, so the container comes up with the test's states.
    container->setStyle("skinClass", StatefulPopUpSkin::staticClass().value());
    container->open(screen, true);
    frame();
    EXPECT_TRUE(container->isOpen());
    EXPECT_EQ(container->skin()->currentState(), "normal");

    // Filled in by the listener, since the order of events matters: the skin must already be in
    // its closed state and the container off its parent when CLOSE is dispatched.
    QString stateAtClose;
    PopUpEventPtr closed;
    container->addEventListener(PopUpEvent::CLOSE, rt::Listener::function([&](const rt::EventPtr& e) {
                                    closed = std::dynamic_pointer_cast<PopUpEvent>(e);
                                    stateAtClose = container->skin()->currentState();
                                    EXPECT_FALSE(container->parent()) << "removed before the event";
                                }));
    // No frame passes before the checks. Without a closing transition the event is dispatched
    // before close returns.
    container->close(true, "picked");
    ASSERT_TRUE(closed);
    EXPECT_TRUE(closed->commit);
    EXPECT_EQ(closed->data.toString(), "picked");
    EXPECT_EQ(stateAtClose, "closed");
    EXPECT_FALSE(container->isOpen());

    // Emptied so that a second event would be noticed.
    closed.reset();
    container->close(false);
    EXPECT_FALSE(closed) << "closing a closed container does nothing";
}

TEST_F(PopUpTest, ASkinsTransitionsFadeItInAndTheCloseFollowsTheClosingOne)
{
    auto container = rt::make<SkinnablePopUpContainer>();
    container->setStyle("skinClass", FadingPopUpSkin::staticClass().value());
    int closes = 0;
    container->addEventListener(PopUpEvent::CLOSE, rt::Listener::function([&](const rt::EventPtr&) { ++closes; }));
    container->open(screen, true);
    // The skin exists as soon as open returns, though its state and fade are checked only after a
    // frame.
    auto& skin = dynamic_cast<FadingPopUpSkin&>(*container->skin());
    frame();
    EXPECT_EQ(skin.currentState(), "normal");
    EXPECT_TRUE(skin.chrome->visible());
    EXPECT_LT(skin.chrome->alpha(), 0.5) << "fading in from the closed state";
    // Together with the frame before, this is more than the fade's 100 ms, so the panel must be
    // fully opaque.
    clock.advance(112);
    EXPECT_EQ(skin.chrome->alpha(), 1);

    container->close(true);
    EXPECT_EQ(skin.currentState(), "closed");
    EXPECT_TRUE(container->parent()) << "still shown while it fades out";
    // 48 of the 100 ms have passed, so alpha is near 0.52. The remaining 64 ms bring the total to
    // 112, past the end, and only then is CLOSE dispatched.
    clock.advance(48);
    EXPECT_EQ(closes, 0);
    EXPECT_NEAR(skin.chrome->alpha(), 0.5, 0.1);
    clock.advance(64);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(container->parent());

    // Closed while it fades in: the opening fade ends, the closing one runs.
    container->open(screen, true);
    frame();
    // Just one frame into the opening fade. The count stays at 1 until the closing fade has run
    // its own 100 ms.
    container->close(false);
    EXPECT_EQ(closes, 1) << "not before the closing fade";
    clock.advance(112);
    EXPECT_EQ(closes, 2);

    // Opened again while it fades out: that close is over at once.
    container->open(screen, true);
    // Lets the opening fade finish, so the close that follows starts from a fully shown panel.
    clock.advance(112);
    container->close(false);
    container->open(screen, true);
    // The interrupted close still dispatches its event, and does so before open returns, so each
    // close is answered by exactly one event.
    EXPECT_EQ(closes, 3);
    EXPECT_TRUE(container->isOpen());
    // Longer than a whole fade: neither the abandoned closing fade nor its state may leave the
    // panel transparent or hidden.
    clock.advance(128);
    EXPECT_EQ(skin.currentState(), "normal");
    EXPECT_TRUE(skin.chrome->visible());
    EXPECT_EQ(skin.chrome->alpha(), 1);
}

TEST_F(PopUpTest, AlertButtonsFollowTheFlagsAndTheCloseDetailNamesThePressedOne)
{
    // `pressed` is an index into the alert's buttons and `detail` the flag expected in the close
    // event.
    struct Case {
        std::uint32_t flags;
        QStringList captions;
        int pressed;
        std::uint32_t detail;
    };
    // Buttons come in the order yes, no, cancel for the flags given. NONMODAL adds no button, so
    // the last case has three captions and only loses the modal layer.
    const std::vector<Case> cases = {
        {Alert::OK, {"确定"}, 0, Alert::OK},
        {Alert::YES | Alert::NO, {"是", "否"}, 1, Alert::NO},
        {Alert::OK | Alert::CANCEL, {"确定", "取消"}, 1, Alert::CANCEL},
        {Alert::YES | Alert::NO | Alert::CANCEL | Alert::NONMODAL, {"是", "否", "取消"}, 0, Alert::YES},
    };
    // The shared button size reaches every alert made afterwards.
    Alert::buttonWidth = 70;
    Alert::buttonHeight = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.captions.join(",").toStdString());
        // Starts at a value that no case expects, so a listener that is never called fails the
        // comparison.
        int detail = -1;
        // YES is passed as the default button in every case, including those whose flags give no
        // YES button. The alert must still come up with the right captions.
        const AlertPtr alert =
            Alert::show("Message", "Title", c.flags, screen, rt::Listener::function([&](const rt::EventPtr& e) {
                            detail = std::static_pointer_cast<CloseEvent>(e)->detail;
                        }),
                        {}, Alert::YES);
        frame();
        QStringList captions;
        for (const auto& button : alert->buttons())
            captions.append(button->label());
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(static_cast<bool>(PopUpManager::getInstance().modalLayerOf(alert.get())),
                  (c.flags & Alert::NONMODAL) == 0);
        EXPECT_GE(alert->width(), 150);
        // Half of the 360 wide stage, with one pixel of tolerance.
        EXPECT_NEAR(alert->x() + alert->width() / 2, 180, 1) << "centred over the screen";

        EXPECT_EQ(alert->buttons()[0]->width(), 70);

        // The listener has run and the alert is off the stage by the time the tap returns, without
        // another frame.
        tap(*alert->buttons()[c.pressed]);
        EXPECT_EQ(detail, static_cast<int>(c.detail));
        EXPECT_FALSE(alert->parent());
    }
    // These are static and would size the alerts of later tests, so they go back to NaN, meaning
    // no shared size.
    Alert::buttonWidth = Alert::buttonHeight = std::numeric_limits<double>::quiet_NaN();
}

TEST_F(PopUpTest, TheDefaultButtonIsTheOneOfTheDefaultFlag)
{
    const AlertPtr alert = Alert::show("Quit?", {}, Alert::YES | Alert::NO, screen, {}, {}, Alert::NO);
    frame();
    // Asserted because the next check dereferences it.
    ASSERT_TRUE(alert->defaultButton());
    EXPECT_EQ(alert->defaultButton()->label(), Alert::NO_LABEL);
}

TEST_F(PopUpTest, ATitleWindowDragEndsOnlyWithItsTopInsideTheStage)
{
    auto window = rt::make<TitleWindow>();
    window->setTitle("Window");
    window->setWidth(200);
    window->setHeight(150);
    PopUpManager::getInstance().addPopUp(window, screen, false);
    window->move(50, 100);
    frame();
    // Taken after a frame, when the skin and its named parts exist.
    const auto moveArea = window->partAs<UIComponent>("moveArea");
    ASSERT_TRUE(moveArea);

    // Gripped 10,10 inside the window at 50,100. The drag keeps that offset, so a pointer at y 20
    // puts the top at 10.
    stage->mouseDown(60, 110);
    stage->mouseMove(60, 20, true);
    EXPECT_EQ(window->y(), 10);
    // Released with the top above the stage: the window keeps following.
    stage->mouseUp(60, -10);
    // The pointer at -10 would put the top at -20, where the move area could no longer be reached,
    // so the release does not end the drag.
    EXPECT_TRUE(window->isDragging());
    // Sent after the button came up, yet the window follows: 80 - 10 = 70 and 200 - 10 = 190.
    stage->mouseMove(80, 200, false);
    EXPECT_EQ(window->x(), 70);
    EXPECT_EQ(window->y(), 190);
    // With the top at 190 the release counts, and the later move leaves x at 70.
    stage->mouseUp(80, 200);
    EXPECT_FALSE(window->isDragging());
    stage->mouseMove(10, 10, false);
    EXPECT_EQ(window->x(), 70);

    // Without the pop-up flag the move area drags nothing.
    window->setIsPopUp(false);
    // The same grip point as before, so only the cleared flag can explain that y stays at 190.
    stage->mouseDown(80, 200);
    stage->mouseMove(100, 300, true);
    stage->mouseUp(100, 300);
    EXPECT_EQ(window->y(), 190);

    int closes = 0;
    window->addEventListener(CloseEvent::CLOSE, rt::Listener::function([&](const rt::EventPtr&) { ++closes; }));
    // Checks the event alone; what happens to the window after CLOSE is left to its listeners.
    tap(*window->partAs<UIComponent>("closeButton"));
    EXPECT_EQ(closes, 1);
}

TEST_F(PopUpTest, ATitleWindowBehindAnotherPopUpShowsItsInactiveState)
{
    auto window = rt::make<TitleWindow>();
    PopUpManager::getInstance().addPopUp(window, screen, false);
    frame();
    EXPECT_EQ(window->skin()->currentState(), "normal");
    // Added later and so on top. It need not overlap the window or be modal to make it inactive.
    const UIComponentPtr other = box(50, 50);
    PopUpManager::getInstance().addPopUp(other, screen, false);
    frame();
    EXPECT_EQ(window->skin()->currentState(), "inactive");
    // With the upper pop-up gone the window is frontmost again, and its skin returns to normal on
    // the next frame.
    PopUpManager::getInstance().removePopUp(other);
    frame();
    EXPECT_EQ(window->skin()->currentState(), "normal");
}

} // namespace
