/*
 * Exercises a window from the outside: its controller, the ways it closes, dragging, the changes
 * it announces and the states of its skin. Most tests open the window through the view manager,
 * let a frame of the test clock pass so that creation and layout have run, then act on the window
 * and read back its size, its visibility or whether the pop-up manager still shows it. Both
 * managers are shared instances, so a window left open would reach into the next test; the base
 * fixture's teardown removes such leftovers.
 */
#include "os/ui/window/Window.h"

#include "os/ui/mvc/ViewManager.h"
#include "os/ui/skin/WindowSkin.h"
#include "os/ui/window/WindowController.h"
#include "os/ui/window/WindowTestSupport.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"
#include "tk/controls/Button.h"
#include "tk/controls/Image.h"
#include "tk/events/MouseEvent.h"
#include "tk/primitives/RectangularDropShadow.h"
#include "tk/text/Label.h"

namespace {

using os::ui::mvc::ViewManager;
using os::ui::window::Window;
using os::ui::window::WindowController;

struct WindowTest : uitest::PopUpTest {
    // A window shown through the view manager, laid out.
    std::shared_ptr<Window> shownWindow()
    {
        auto window = rt::make<Window>();
        // The fold and skin-state tests compare against exactly this 200 by 150, so a change here
        // has to be made there too.
        window->setWidth(200);
        window->setHeight(150);
        ViewManager::getInstance()->open(rt::Value(window), rt::Value(ViewManager::WINDOW));
        // Callers read the skin and the height straight away, so the frame has to pass before the
        // window is handed out.
        frame();
        return window;
    }
};

TEST_F(WindowTest, TakesTheThemesSkinAndOneWindowControllerAndRelaysTheControllersEvents)
{
    const auto window = rt::make<Window>();
    int changes = 0;
    // The listener goes on before the controller is first asked for, so that the single change
    // counted below is the one that asking causes.
    window->addEventListener(Window::CONTROLLER_CHANGE,
                             rt::Listener::function([&](const rt::EventPtr&) { ++changes; }));
    const auto first = window->windowController();
    ASSERT_TRUE(first);
    EXPECT_EQ(window->controller(), first);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(first->view().strictEquals(rt::Value(window)));

    std::vector<QString> heard;
    // The third type is the counter-example: the controller dispatches all three, but the window
    // passes on only the first two, in the order they were sent.
    for (const char* type : {"applicationReady", "uriChange", "rotate"})
        window->addEventListener(QString::fromLatin1(type),
                                 rt::Listener::function([&](const rt::EventPtr& e) { heard.push_back(e->type()); }));
    for (const char* type : {"applicationReady", "uriChange", "rotate"})
        first->dispatchEvent(rt::makeEvent<rt::Event>(QString::fromLatin1(type)));
    EXPECT_EQ(heard, (std::vector<QString>{"applicationReady", "uriChange"}));

    // The title is the title bar's, apart from the forwarded label.
    window->setTitle(QStringLiteral("设置"));
    // Written after the title and by name, so the two reads below show that the label neither
    // replaces the title nor is replaced by it.
    window->writeProperty(QStringLiteral("label"), rt::Value(QStringLiteral("label")));
    EXPECT_EQ(window->readProperty(QStringLiteral("title")).toString(), "设置");
    EXPECT_EQ(window->readProperty(QStringLiteral("label")).toString(), "label");

    // This window bypasses the view manager and goes straight to the pop-up manager; the theme's
    // skin is looked at only after a frame.
    tk::PopUpManager::getInstance().addPopUp(window, application);
    frame();
    ASSERT_TRUE(window->skin());
    EXPECT_EQ(window->skin()->getClass().qualifiedName(), "os.ui.skin::WindowSkin");
    EXPECT_EQ(window->partAs<tk::UIComponent>(QStringLiteral("closeButton"))->getClass().qualifiedName(),
              "os.ui.control::LinkButton");
    // No width was set in this test, so the lower bound has to come from the window and its skin.
    EXPECT_GE(window->width(), 100);

    // A controller of another kind: no windowController, and close still closes.
    window->setController(rt::make<os::ui::mvc::controller::ContentController>(rt::Value(window)));
    // The replacement is not a WindowController, so the typed accessor yields nothing, and closing
    // must not depend on it.
    EXPECT_FALSE(window->windowController());
    window->close();
    EXPECT_FALSE(shown(window.get()));
}

TEST_F(WindowTest, MoveableIsReadOnceAtCreationComplete)
{
    for (const bool moveable : {true, false}) {
        SCOPED_TRACE(moveable ? "moveable" : "not moveable");
        auto window = rt::make<Window>();
        window->setWidth(200);
        window->setHeight(150);
        window->setMoveable(moveable);
        ViewManager::getInstance()->open(rt::Value(window), rt::Value(ViewManager::WINDOW));
        frame();
        // With its corner at (50, 100) the window is pressed 10 units inside, in the title area,
        // and dragged from y 110 to y 210. A moveable window follows by 100, from 100 to 200; the
        // other one stays at 100.
        window->move(50, 100);
        // Comes after the first frame on purpose: in the second round the flag was false at
        // creation, and turning it on now must not make the window draggable.
        window->setMoveable(true);
        frame();
        stage->mouseDown(60, 110);
        stage->mouseMove(60, 210, true);
        stage->mouseUp(60, 210);
        EXPECT_EQ(window->y(), moveable ? 200 : 100);
        // Takes the window off the stage so that the next round's press lands on the new window
        // and not on this one.
        ViewManager::getInstance()->close(rt::Value(window));
    }
}

TEST_F(WindowTest, CloseRunsTheCloseHandlerOnceBeforeTheWindowLeaves)
{
    const auto window = shownWindow();
    // One entry per call, holding whether the window was still shown at that moment. Comparing
    // with a single true therefore checks both the number of calls and that the handler runs
    // before the removal.
    std::vector<bool> shownWhenCalled;
    window->windowController()->setCloseHandler(rt::toValue(rt::Function::of([&](const rt::ValueList&) {
        shownWhenCalled.push_back(shown(window.get()));
        return rt::Value();
    })));
    window->close();
    EXPECT_EQ(shownWhenCalled, std::vector<bool>{true});
    EXPECT_FALSE(shown(window.get()));
}

TEST_F(WindowTest, CloseAfterConfirmClosesUnlessTheHandlerAnswersFalse)
{
    // All cases share this one object, as the handler's argument is compared with it by strict
    // equality.
    const auto context = rt::Value(rt::PlainObject::create());
    // Only an explicit false keeps the window open; an undefined answer counts as consent. The
    // context decides just what the handler receives, not whether the window closes.
    const struct {
        const char* name;
        rt::Value context;
        rt::Value answer;
        bool closes;
    } cases[] = {
        {"with a context, no answer", context, rt::Value(), true},
        {"no context, no answer", rt::Value::null(), rt::Value(), true},
        {"answers true", context, rt::Value(true), true},
        {"answers false", context, rt::Value(false), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto window = shownWindow();
        // Without a context the setter is not called at all, and the handler is then expected to
        // get an empty argument list, not one null argument.
        if (!c.context.isNullish())
            window->setContext(c.context);
        std::vector<rt::ValueList> calls;
        window->windowController()->setConfirmHandler(
            rt::toValue(rt::Function::of([&calls, answer = c.answer](const rt::ValueList& args) {
                calls.push_back(args);
                return answer;
            })));
        window->windowController()->closeAfterConfirm();
        // Has to stop the test on failure, because the checks below index the first call.
        ASSERT_EQ(calls.size(), 1u);
        if (c.context.isNullish())
            EXPECT_TRUE(calls[0].empty());
        else
            EXPECT_TRUE(calls[0].size() == 1 && calls[0][0].strictEquals(c.context));
        EXPECT_EQ(shown(window.get()), !c.closes);
        // Needed for the case that answers false, whose window is still open here and would
        // otherwise stay under the next one.
        ViewManager::getInstance()->close(rt::Value(window));
    }
    // No handler at all: it closes.
    const auto plain = shownWindow();
    plain->windowController()->closeAfterConfirm();
    EXPECT_FALSE(shown(plain.get()));
}

TEST_F(WindowTest, AWindowForAnotherProfileOpensButStaysHiddenAndAnnouncesItsSettings)
{
    auto window = rt::make<Window>();
    window->setProfile(QStringLiteral("no-such-profile"));
    ViewManager::getInstance()->open(rt::Value(window), rt::Value(ViewManager::WINDOW));
    frame();
    // Being open and being visible are separate: the pop-up manager lists the window although the
    // profile keeps it invisible and out of the layout.
    EXPECT_TRUE(shown(window.get()));
    EXPECT_FALSE(window->visible());
    EXPECT_FALSE(window->includeInLayout());

    uitest::EventLog log(*window, {"propertyChange"});
    // Each value is written twice and announced once, since the second write changes nothing. The
    // ten writes of the two loops therefore leave five lines, in the order of the first writes.
    for (int twice = 0; twice < 2; ++twice)
        for (const char* name : {"moveable", "showCloseButton"})
            window->writeProperty(QString::fromLatin1(name), rt::Value(false));
    for (int twice = 0; twice < 2; ++twice) {
        window->writeProperty(QStringLiteral("allowedDrag"), rt::Value(true));
        window->writeProperty(QStringLiteral("topOffset"), rt::Value(8));
        window->writeProperty(QStringLiteral("icon"), rt::Value(QStringLiteral("app:/icon.png")));
    }
    EXPECT_EQ(log.lines,
              (QStringList{"propertyChange:moveable", "propertyChange:showCloseButton", "propertyChange:allowedDrag",
                           "propertyChange:topOffset", "propertyChange:icon"}));
}

} // namespace

namespace {

// Folding is a toggle held by the skin: the first click shrinks the window to the title bar's
// height and hides the content while title and icon stay, and the second brings back the height of
// 150 it had before.
TEST_F(WindowTest, AClickOnTheIconFoldsTheWindowToItsTitleBarAndTheNextUnfoldsIt)
{
    const auto window = shownWindow();
    window->setIcon(QStringLiteral("app:/logo.png"));
    frame();
    auto* skin = dynamic_cast<os::ui::skin::WindowSkin*>(window->skin().get());
    ASSERT_TRUE(skin);
    // The click is dispatched on the icon itself, so no mouse position is involved; the frame lets
    // the new height and visibility take effect before they are read.
    const auto click = [&] {
        skin->icon()->dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::CLICK));
        frame();
    };
    click();
    EXPECT_TRUE(skin->folded());
    EXPECT_DOUBLE_EQ(window->height(), os::ui::skin::WindowSkin::TITLE_BAR_HEIGHT);
    EXPECT_FALSE(skin->contentGroup()->visible());
    EXPECT_TRUE(skin->titleDisplay()->visible());
    EXPECT_TRUE(skin->icon()->visible());
    click();
    EXPECT_FALSE(skin->folded());
    EXPECT_DOUBLE_EQ(window->height(), 150);
    EXPECT_TRUE(skin->contentGroup()->visible());
}

} // namespace

namespace {

TEST_F(WindowTest, TheSkinsStatesWeakenTheShadowDimOrAddTheControlBarAfterTheContent)
{
    const auto window = shownWindow();
    auto* skin = dynamic_cast<os::ui::skin::WindowSkin*>(window->skin().get());
    ASSERT_TRUE(skin);
    EXPECT_TRUE(skin->useChromeColor());
    EXPECT_TRUE(skin->mouseEnabled());
    EXPECT_EQ(skin->getChildIndex(skin->dropShadow()), 0);
    EXPECT_EQ(skin->topGroup()->mask(), skin->topGroupMask());
    EXPECT_EQ(skin->contentGroup()->parent(), skin->contents().get());
    // Read before any state is set, so it serves as the expected alpha for the rows that must
    // leave the shadow at full strength.
    const double activeAlpha = skin->dropShadow()->shadowAlpha();
    EXPECT_GT(activeAlpha, os::ui::skin::WindowSkin::INACTIVE_SHADOW_ALPHA);

    // The rows run in order on one skin, so each also checks that the state before it was undone.
    // For example, the step from "disabled" to "normalWithControlBar" must bring alpha back from
    // 0.5 to 1, and the final "normal" must take the control bar out again.
    const struct {
        const char* state;
        double shadowAlpha;
        double alpha;
        bool controlBar;
    } rows[] = {
        {"inactive", 0.22, 1, false},
        {"disabled", activeAlpha, 0.5, false},
        {"normalWithControlBar", activeAlpha, 1, true},
        {"inactiveWithControlBar", 0.22, 1, true},
        {"disabledWithControlBar", activeAlpha, 0.5, true},
        {"normal", activeAlpha, 1, false},
    };
    // Remembers the bar from the first state that has one, so that later states can be checked for
    // reusing the same object.
    tk::GroupPtr bottom;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        skin->setCurrentState(QString::fromLatin1(row.state));
        frame();
        EXPECT_EQ(skin->dropShadow()->shadowAlpha(), row.shadowAlpha);
        if (row.shadowAlpha == 0.22)
            EXPECT_EQ(skin->dropShadow()->distance(), 5);
        EXPECT_EQ(skin->alpha(), row.alpha);
        EXPECT_EQ(window->width(), 200) << "the size stays";
        EXPECT_EQ(window->height(), 150);
        // Once made, the bar may live on without being shown, so having a parent is what counts as
        // being in the skin.
        const bool barIn = skin->bottomGroup() && skin->bottomGroup()->parent();
        EXPECT_EQ(barIn, row.controlBar);
        EXPECT_EQ(skin->bottomGroupMask() && skin->bottomGroupMask()->parent(), row.controlBar);
        if (!row.controlBar)
            continue;
        // The bar has to sit directly after the content; any other index would change where it is
        // laid out.
        EXPECT_EQ(skin->contents()->getElementIndex(skin->bottomGroup()),
                  skin->contents()->getElementIndex(skin->contentGroup()) + 1);
        EXPECT_EQ(skin->bottomGroup()->mask(), skin->bottomGroupMask());
        if (bottom)
            EXPECT_EQ(skin->bottomGroup(), bottom) << "made once, kept";
        bottom = skin->bottomGroup();
    }
}

} // namespace
