/*
 * Exercises ViewManager as it puts views into windows and takes them away again, for the toolkit's
 * pop-up windows and for windows that a platform manager supplies. The fixture loads a context
 * whose windowManager entry names FakeWindowManager, so native openings and closings end up in
 * that class's static lists, where the tests read them. A typical test opens a view through the
 * shared manager, looks up the window around it with windowOf, and checks ownership, title,
 * modality or the events both sides hear. The lists outlast a test, so SetUp has to clear them
 * before each one.
 */
#include "os/kernel/KernelDoubles.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/SignInDouble.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/view/Content.h"
#include "os/ui/mvc/view/View.h"
#include "os/ui/navigation/Navigation.h"
#include "os/ui/window/IWindowManager.h"
#include "os/ui/window/Window.h"
#include "os/ui/window/WindowTestSupport.h"
#include "rt/core/PlainObject.h"
#include "tk/containers/Group.h"
#include "tk/events/CloseEvent.h"
#include "tk/popups/TitleWindow.h"

namespace {

using os::kernel::event::ActionEvent;
using os::ui::mvc::ViewManager;
using os::ui::window::Window;

// A native window as the platform's manager makes one: no title window,
// holding the view as its only element and owned child.
class FakeNativeWindow : public os::ui::mvc::view::Content, public virtual os::ui::window::IWindow {
    RT_OBJECT
public:
    QString title() const override { return m_title; }
    void setTitle(const QString& title) override { m_title = title; }
    // Passes the window itself, not the view inside it, to the view manager, which hands the same
    // object on to FakeWindowManager::close.
    void close() override { os::ui::Surface::viewManager()->close(toValue()); }

private:
    QString m_title;
};

RT_DEFINE_CLASS(FakeNativeWindow, "test.ui::FakeNativeWindow", b)
{
    b.base<os::ui::mvc::view::Content>().implements<os::ui::window::IWindow>();
}

// Records what reaches the platform.
class FakeWindowManager : public rt::EventDispatcher, public virtual os::ui::window::IWindowManager {
    RT_OBJECT
public:
    // The arguments of one open call exactly as they arrived, so a test can compare them by
    // identity with what it passed in.
    struct Opening {
        rt::Value view, data, context, home;
    };
    // Static, because the instance is made from its class name in the loaded context and the tests
    // hold no pointer to it.
    static inline std::vector<Opening> opened;
    static inline std::vector<rt::Value> closed;

    os::ui::window::IWindowPtr open(const rt::Value& view, const rt::Value& data, const rt::Value& context,
                                    const rt::Value& home) override
    {
        opened.push_back({view, data, context, home});
        auto window = rt::make<FakeNativeWindow>();
        // A view that is no UIComponent leaves the window empty, yet the call is recorded and a
        // window is returned all the same. For a component both links are made, child and owner.
        if (const auto component = view.as<tk::UIComponent>()) {
            window->addElement(component);
            component->setOwner(window);
        }
        return window;
    }
    // Records the request and does nothing else. The view stays in its window, which is why a test
    // can close by the view first and then by the window, and count two entries.
    void close(const rt::Value& view) override { closed.push_back(view); }
    void dock(const rt::Value&, const QString&) override {}
};

// The fixture's definition refers to this class by name, written there with a dot,
// test.ui.FakeWindowManager, for what is registered here with a double colon.
RT_DEFINE_CLASS(FakeWindowManager, "test.ui::FakeWindowManager", b)
{
    b.base<rt::EventDispatcher>().implements<os::ui::window::IWindowManager>();
}

struct ViewManagerWindowTest : uitest::PopUpTest {
    // Taken when the fixture object is constructed, which is before SetUp runs.
    std::shared_ptr<ViewManager> manager = ViewManager::getInstance();

    void SetUp() override
    {
        uitest::PopUpTest::SetUp();
        // Registration comes before the context is loaded, since the definition knows the window
        // manager by its class name alone.
        rt::registerClasses<FakeNativeWindow, FakeWindowManager>();
        FakeWindowManager::opened.clear();
        FakeWindowManager::closed.clear();
        loadContext(kerneltest::managerFactoryDefinition(
            QStringLiteral("<entry key=\"windowManager\" value=\"test.ui.FakeWindowManager\"/>")));
    }

    // An empty list gives an object without properties, which is not the same as a null context;
    // the modal and title tables have a row for each.
    static rt::Value contextWith(std::initializer_list<std::pair<const char*, rt::Value>> properties)
    {
        const auto context = rt::PlainObject::create();
        for (const auto& [name, value] : properties)
            context->writeProperty(QString::fromLatin1(name), value);
        return rt::Value(context);
    }
    // Null when the manager's answer for the view is no framework Window, so callers assert the
    // result before they use it.
    static std::shared_ptr<Window> windowOf(const rt::Value& view)
    {
        return std::dynamic_pointer_cast<Window>(ViewManager::getWindow(view));
    }
};

TEST_F(ViewManagerWindowTest, AWindowOpensOverTheApplicationAndGivesTheViewItsDataContextAndEntry)
{
    const auto view = rt::make<os::ui::mvc::view::Content>();
    std::vector<QString> heard;
    // Added before the opening, as the event is raised during it. Event type and the entry's
    // target are joined with a colon, so opening with the window target gives "open:_window".
    view->addEventListener(ViewManager::OPEN, rt::Listener::function([&](const rt::EventPtr& e) {
                               const auto entry = std::static_pointer_cast<ActionEvent>(e)->context();
                               heard.push_back(e->type() + u':' + entry.get(QStringLiteral("target")).toString());
                           }));
    const auto home = rt::Value(rt::PlainObject::create());
    const auto context = contextWith({{"icon", rt::Value(QStringLiteral("app:/i.png"))}});
    // The home is the last argument, after the data, the context and one that stays null here. The
    // checks below show where each ends up: data and context on the view, the home on the window.
    const rt::Value opened = manager->open(rt::Value(view), rt::Value(ViewManager::WINDOW),
                                           rt::Value(QStringLiteral("d")), context, rt::Value::null(), home);
    // The position is read further down, so a frame has to run first.
    frame();
    EXPECT_EQ(opened.as<os::ui::mvc::view::Content>(), view) << "the view, not the window";
    const auto window = windowOf(opened);
    ASSERT_TRUE(window);
    EXPECT_TRUE(shown(window.get()));
    EXPECT_EQ(window->owner(), application.get());
    EXPECT_EQ(view->owner(), window.get());
    EXPECT_EQ(window->icon().toString(), "app:/i.png");
    EXPECT_TRUE(window->home().strictEquals(home));
    EXPECT_TRUE(window->data().isNullish()) << "the window gets only the home";
    EXPECT_TRUE(window->context().isNullish());
    EXPECT_EQ(view->data().toString(), "d");
    EXPECT_TRUE(view->context().strictEquals(context));
    EXPECT_EQ(heard, (std::vector<QString>{"open:_window"}));
    // The middle may be off by one: a window 300 wide passes with x from 29 to 31.
    EXPECT_NEAR(window->x() + window->width() / 2, 180, 1) << "centred";
}

TEST_F(ViewManagerWindowTest, AWindowOpenedForAModulesComponentMakesItsClassesThroughThatModule)
{
    // A bare object is enough for a factory here, because the test compares only its identity and
    // nothing is made with it.
    const auto factory = rt::PlainObject::create();
    const auto module = rt::make<tk::Group>();
    module->setModuleFactory(rt::Value(factory));
    // This group has no factory of its own. The window must find the one of the enclosing module
    // by way of the home it is given.
    const auto inside = rt::make<tk::Group>();
    module->addElement(inside);
    // The row without a home runs second, so a factory kept from the first opening would show up
    // there.
    for (const auto& [home, expected] : std::vector<std::pair<rt::Value, rt::Value>>{
             {rt::Value(inside), rt::Value(factory)}, {rt::Value::null(), rt::Value::null()}}) {
        const auto view = rt::make<os::ui::mvc::view::Content>();
        manager->open(rt::Value(view), rt::Value(ViewManager::WINDOW), rt::Value::null(), rt::Value::null(),
                      rt::Value::null(), home);
        frame();
        const auto window = windowOf(rt::Value(view));
        ASSERT_TRUE(window);
        if (expected.isNullish())
            EXPECT_TRUE(window->moduleFactory().isNullish()) << "no home, no module";
        else
            EXPECT_TRUE(window->moduleFactory().strictEquals(expected)) << "the home's module";
    }
}

TEST_F(ViewManagerWindowTest, ModalOnlyWhenTheContextsModalCountsAsTrue)
{
    // What counts is the truth of the value, not its type: the text "true" makes the window modal,
    // while an empty text, a missing property and a missing context do not.
    const struct {
        const char* name;
        rt::Value context;
        bool modal;
    } cases[] = {
        {"no context", rt::Value::null(), false},
        {"no modal", contextWith({}), false},
        {"empty", contextWith({{"modal", rt::Value(QString())}}), false},
        {"false", contextWith({{"modal", rt::Value(false)}}), false},
        {"text true", contextWith({{"modal", rt::Value(QStringLiteral("true"))}}), true},
        {"true", contextWith({{"modal", rt::Value(true)}}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto view = rt::make<tk::Group>();
        manager->open(rt::Value(view), rt::Value(ViewManager::WINDOW), rt::Value::null(), c.context);
        const auto window = windowOf(rt::Value(view));
        ASSERT_TRUE(window);
        // The pop-up manager holds a modal layer for a window just when it is modal, so the
        // presence of the layer is what gets compared.
        EXPECT_EQ(static_cast<bool>(tk::PopUpManager::getInstance().modalLayerOf(window.get())), c.modal);
        // Closing in each round also keeps the window of one row from still being shown in the
        // next.
        manager->close(rt::Value(view));
        EXPECT_FALSE(shown(window.get()));
    }
}

TEST_F(ViewManagerWindowTest, TheTitleComesFromTheContextsTitleElseItsLabelElseTheScreen)
{
    // A screen whose bar shows the screen itself answers its title.
    const auto screen = [] {
        auto view = rt::make<os::ui::mvc::view::View>();
        view->setActionBarMode(os::ui::mvc::view::View::NAVIGATOR);
        view->setTitle(QStringLiteral("屏幕"));
        return view;
    };
    // The first row fixes the precedence: a title that is present but empty beats the label "L",
    // so the window's title is empty and neither the label nor the screen's own title is used.
    const struct {
        const char* name;
        rt::Value context;
        bool isScreen;
        const char* title;
    } cases[] = {
        {"empty title", contextWith({{"title", rt::Value(QString())}, {"label", rt::Value(QStringLiteral("L"))}}), true,
         ""},
        {"title", contextWith({{"title", rt::Value(QStringLiteral("T"))}}), true, "T"},
        {"label only", contextWith({{"label", rt::Value(QStringLiteral("L"))}}), true, "L"},
        {"neither", contextWith({}), true, "屏幕"},
        {"no context, a screen", rt::Value::null(), true, "屏幕"},
        {"no context, no screen", rt::Value::null(), false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One branch is converted explicitly because pointers to a View and to a Group have no
        // common type for the conditional operator.
        const tk::UIComponentPtr view = c.isScreen ? tk::UIComponentPtr(screen()) : rt::make<tk::Group>();
        // Calls createWindow directly instead of open. Title and owner are expected to be in place
        // as soon as it returns, with no frame in between.
        const auto window = manager->createWindow(rt::Value(view), rt::Value::null(), c.context);
        EXPECT_EQ(window->title(), QString::fromUtf8(c.title));
        EXPECT_EQ(view->owner(), window.get());
    }
}

TEST_F(ViewManagerWindowTest, AWindowIsNotWrappedAgain)
{
    // Both the framework's Window and the plain toolkit title window count as windows already, so
    // each is opened as it is and owned by the application.
    for (const bool framework : {true, false}) {
        SCOPED_TRACE(framework ? "Window" : "toolkit title window");
        const tk::TitleWindowPtr window =
            framework ? tk::TitleWindowPtr(rt::make<Window>()) : rt::make<tk::TitleWindow>();
        const rt::Value opened = manager->open(rt::Value(window), rt::Value(ViewManager::WINDOW));
        EXPECT_EQ(opened.as<tk::TitleWindow>(), window);
        EXPECT_TRUE(shown(window.get()));
        EXPECT_EQ(window->owner(), application.get());
        manager->close(opened);
        EXPECT_FALSE(shown(window.get()));
    }
}

// What the content view and the window hear, each event once, also when a
// listener closes the view and the window again.
TEST_F(ViewManagerWindowTest, TheThreeWaysToCloseAWindowAndWhatItsViewHears)
{
    enum class Way { Window, CloseButton, View };
    const struct {
        const char* name;
        Way way;
        // What each side must hear, in order. The same lists hold for both passes of the inner
        // loop. An empty view list means that the content hears nothing when its window is closed
        // by its own close().
        std::vector<QString> view, window;
    } cases[] = {
        {"the window's close", Way::Window, {}, {"closeView:action:Content"}},
        // The window's own listener of "close" comes first and closes it.
        {"the close button", Way::CloseButton, {"close:window"}, {"closeView:action:Content", "close:window"}},
        {"the content view", Way::View, {"close:action:_window"}, {"closeView:action:Content"}},
    };
    for (const auto& c : cases)
        for (const bool again : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (again ? ", closing again" : ""));
            const auto view = rt::make<os::ui::mvc::view::Content>();
            manager->open(rt::Value(view), rt::Value(ViewManager::WINDOW));
            frame();
            const auto window = windowOf(rt::Value(view));
            ASSERT_TRUE(window);
            std::vector<QString> viewHeard, windowHeard;
            // The recorders go on before the listeners that close again, so they note an event
            // before any nested closing starts.
            recordWrapperEvents(view, viewHeard);
            recordWrapperEvents(window, windowHeard);
            if (again)
                for (const auto& on : {std::static_pointer_cast<rt::EventDispatcher>(view),
                                       std::static_pointer_cast<rt::EventDispatcher>(window)})
                    for (const QString& type : {ViewManager::CLOSE, ViewManager::CLOSE_VIEW})
                        on->addEventListener(type, rt::Listener::function([&](const rt::EventPtr&) {
                                                 // Runs inside the closing that is under way and asks
                                                 // for it twice more, by view and by window. Neither
                                                 // call may raise a further event or end in endless
                                                 // recursion.
                                                 manager->close(rt::Value(view));
                                                 manager->close(rt::Value(window));
                                             }));
            switch (c.way) {
            case Way::Window:
                window->close();
                break;
            case Way::CloseButton:
                // Goes through the button, so the window also raises its own "close" event, which
                // the direct call to close() above does not.
                tap(*window->partAs<tk::UIComponent>(QStringLiteral("closeButton")));
                break;
            case Way::View:
                manager->close(rt::Value(view));
                break;
            }
            EXPECT_FALSE(shown(window.get()));
            EXPECT_EQ(viewHeard, c.view);
            EXPECT_EQ(windowHeard, c.window);
        }
}

TEST_F(ViewManagerWindowTest, NoTargetOrAnUnknownNameOpensAWindowAndAKnownNameItsView)
{
    const auto controller = rt::make<os::ui::mvc::ApplicationController>();
    // These rows must run while the controller has no target. Once setTarget is called below, a
    // null target leads to that view and no window is made.
    for (const rt::Value& target : {rt::Value::null(), rt::Value(QStringLiteral("nowhere"))}) {
        SCOPED_TRACE(target.toString().toStdString());
        const auto view = rt::make<tk::Group>();
        manager->open(rt::Value(view), target);
        EXPECT_TRUE(windowOf(rt::Value(view)));
    }
    const auto named = rt::make<tk::Group>();
    application->addElement(named);
    controller->setView(rt::Value(QStringLiteral("main")), rt::Value(named));
    const auto view = rt::make<tk::Group>();
    manager->open(rt::Value(view), rt::Value(QStringLiteral("main")));
    EXPECT_EQ(view->parent(), named.get());
    // No target: the application controller's target.
    controller->setTarget(rt::Value(named));
    const auto other = rt::make<tk::Group>();
    manager->open(rt::Value(other));
    EXPECT_EQ(other->parent(), named.get());
    // Two views were opened into this group and one is left, so the second opening took the place
    // of the first.
    EXPECT_EQ(named->numElements(), 1);
}

TEST_F(ViewManagerWindowTest, ANativeWindowGetsTheViewUnpreparedAndClosesThroughTheManager)
{
    const auto view = rt::make<os::ui::mvc::view::Content>();
    // Modal is asked for, yet no pop-up may appear: the context goes to the platform's manager
    // untouched and the view manager does not act on it.
    const auto context = contextWith({{"modal", rt::Value(true)}});
    const auto home = rt::Value(rt::PlainObject::create());
    const rt::Value opened = manager->open(rt::Value(view), rt::Value(ViewManager::NATIVE_WINDOW),
                                           rt::Value(QStringLiteral("d")), context, rt::Value::null(), home);
    ASSERT_EQ(FakeWindowManager::opened.size(), 1u);
    const auto& opening = FakeWindowManager::opened[0];
    EXPECT_EQ(opening.view.as<os::ui::mvc::view::Content>(), view);
    EXPECT_EQ(opening.data.toString(), "d");
    EXPECT_TRUE(opening.context.strictEquals(context));
    EXPECT_TRUE(opening.home.strictEquals(home));
    EXPECT_TRUE(view->data().isNullish()) << "unprepared";
    EXPECT_FALSE(view->navigation());
    const auto window = opened.as<FakeNativeWindow>();
    ASSERT_TRUE(window) << "what the manager answers";
    EXPECT_TRUE(tk::PopUpManager::getInstance().popUps().empty());

    // Recording starts after the opening, so the lists below hold nothing but what closing raises.
    std::vector<QString> viewHeard, windowHeard;
    recordWrapperEvents(view, viewHeard);
    recordWrapperEvents(window, windowHeard);
    // Closing by the view tells both sides: the view hears "close" for the window target, the
    // window hears "closeView". The platform's manager receives the view, not the window.
    manager->close(rt::Value(view));
    ASSERT_EQ(FakeWindowManager::closed.size(), 1u);
    EXPECT_EQ(FakeWindowManager::closed[0].as<os::ui::mvc::view::Content>(), view);
    EXPECT_EQ(viewHeard, (std::vector<QString>{"close:action:_window"}));
    EXPECT_EQ(windowHeard, (std::vector<QString>{"closeView:action:Content"}));

    // The window handed over: it raises the view manager's "close" itself.
    window->close();
    ASSERT_EQ(FakeWindowManager::closed.size(), 2u);
    EXPECT_EQ(FakeWindowManager::closed[1].as<FakeNativeWindow>(), window);
    EXPECT_EQ(windowHeard.back(), "closeView:action:Content");
}

TEST_F(ViewManagerWindowTest, EveryOpeningOfAnEntryThatDemandsSignInWaitsForIt)
{
    // Stays alive through all rounds, and its session lets the test decide when and how the
    // sign-in ends.
    const uitest::SignIn signIn(nullptr, manager);
    const auto container = rt::make<tk::Group>();
    application->addElement(container);
    for (const bool signedIn : {false, true})
        for (const rt::Value& target :
             {rt::Value(ViewManager::WINDOW), rt::Value(ViewManager::NATIVE_WINDOW), rt::Value(container)}) {
            SCOPED_TRACE((target.toString() + (signedIn ? " signed in" : " cancelled")).toStdString());
            FakeWindowManager::opened.clear();
            // Every round starts signed out, whatever the round before left behind, so that each
            // opening has to wait anew.
            signIn.session->signedIn = false;
            // The entry travels as the context argument of open, and its authentication is what
            // holds the opening back.
            const auto entry = rt::make<os::ui::navigation::Navigation>();
            entry->setAuthentication(rt::Value(true));
            const auto view = rt::make<tk::Group>();
            manager->open(rt::Value(view), target, rt::Value::null(), rt::toValue(entry));
            // Before the answer, neither a parent nor a call to the platform may exist. This holds
            // for all three targets, the container included.
            EXPECT_FALSE(view->parent());
            EXPECT_TRUE(FakeWindowManager::opened.empty());
            // True stands for a successful sign-in and null for a cancelled one, after which the
            // view must stay unopened.
            signIn.session->answer(signedIn ? rt::Value(true) : rt::Value::null());
            // A native window gets the view unprepared; the others show it.
            const bool shown = target.isString() && target.stringValue() == ViewManager::NATIVE_WINDOW
                                   ? !FakeWindowManager::opened.empty()
                                   : view->parent() != nullptr;
            EXPECT_EQ(shown, signedIn);
            if (signedIn && view->parent())
                manager->close(rt::Value(view));
        }
}

} // namespace
