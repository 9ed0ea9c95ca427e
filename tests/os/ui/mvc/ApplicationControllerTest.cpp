// The application controller: its start-up through the top-level
// application, the phase replay, the upgrade check, the lookups, the
// properties kept in its model and the kernel's view of it.

#include "os/ui/mvc/ApplicationController.h"

#include "os/kernel/core/Core.h"
#include "os/ui/application/ApplicationMetamodel.h"
#include "os/ui/application/ApplicationModel.h"
#include "os/ui/mvc/ControllerTestSupport.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/navigation/INavigation.h"
#include "rt/collections/IList.h"
#include "rt/core/PlainObject.h"
#include "rt/log/Log.h"
#include "rt/loop/Loop.h"
#include "rt/system/ApplicationInfo.h"
#include "tk/core/Application.h"

#include <memory>

namespace {

using namespace uitest;
using os::ui::application::ApplicationMetamodel;
using os::ui::application::ApplicationModel;
using os::ui::mvc::ApplicationController;
using os::ui::mvc::ViewManager;

// Keeps the toasts it is asked to show.
class NoticeRecorder : public ApplicationController {
public:
    QStringList notices;

protected:
    // Overriding the hook keeps the message text instead of showing it, so a test can compare the
    // exact toasts and their number.
    void showNotice(const QString& message) override { notices << message; }
};

// Keeps what it is asked to open.
class RecordingViewManager : public ViewManager {
public:
    QStringList opened;
    rt::Value open(const rt::Value& view, const rt::Value& target, const rt::Value&, const rt::Value&, const rt::Value&,
                   const rt::Value&, const rt::Value&, const rt::Value&) override
    {
        // Only the view and the target are kept, joined as "view -> target"; the other six
        // arguments are dropped and the caller gets a null value back.
        opened << view.toString() + QStringLiteral(" -> ") + target.toString();
        return rt::Value::null();
    }
};

// Answers the names its lookups are asked for.
class RecordingMetamodel : public ApplicationMetamodel {
public:
    // One list takes the calls of all four lookups, each with its kind in front, so a test sees
    // both the resolved names and their order. The two navigation lookups go on to the base class
    // after noting the name.
    QStringList asked;
    std::shared_ptr<os::ui::navigation::INavigation> getNavigation(const QString& name,
                                                                   const rt::XmlPtr& scope) override
    {
        asked << QStringLiteral("navigation ") + name;
        return ApplicationMetamodel::getNavigation(name, scope);
    }
    rt::ArrayPtr getNavigations(const QString& name, const rt::XmlPtr& scope) override
    {
        asked << QStringLiteral("navigations ") + name;
        return ApplicationMetamodel::getNavigations(name, scope);
    }
    rt::XmlPtr getModel(const QString& name, const rt::XmlPtr& scope) override
    {
        asked << QStringLiteral("model ") + name;
        // Null is enough here, since the lookup test compares the names asked for and not the
        // results.
        return nullptr;
    }
    rt::XmlPtr getMetamodel(const QString& name, const rt::XmlPtr& scope) override
    {
        asked << QStringLiteral("metamodel ") + name;
        return nullptr;
    }
};

// The application controller's trace lines (and the loop's error lines) are journaled.
struct ApplicationControllerTest : ControllerTest {
    QStringList lines;
    rt::Log::Sink previousSink;
    // Read while the fixture is constructed, so it holds the level from before SetUp changes it.
    rt::LogLevel previousLevel = rt::Log::level();

    void SetUp() override
    {
        ControllerTest::SetUp();
        // A line is kept if it starts with the controller's prefix or if it is an error from any
        // source. Tests that compare the whole list therefore also fail on an unexpected error.
        previousSink = rt::Log::setSink([this](const rt::LogRecord& record) {
            if (record.message.startsWith(QStringLiteral("ApplicationController: ")) ||
                record.level == rt::LogLevel::Error)
                lines << record.message;
        });
        rt::Log::setLevel(rt::LogLevel::Info);
    }
    void TearDown() override
    {
        // Level and sink go back in the reverse order of SetUp. The sink captures this fixture, so
        // it must not stay installed once the fixture is gone.
        rt::Log::setLevel(previousLevel);
        rt::Log::setSink(previousSink);
        // Launch parameters are process-wide: without the reset, the name set by the start-up test
        // would reach the tests after it.
        rt::ApplicationInfo::reset();
        ControllerTest::TearDown();
    }

    // A controller whose published version and url are set, with its own version 4.0.3.
    std::shared_ptr<NoticeRecorder> publishing(const QString& published, const QString& url)
    {
        // Two versions are in play: the one set on the controller is the running version, the one
        // on its metamodel is what is published. The upgrade check compares them.
        auto app = rt::make<NoticeRecorder>();
        app->setVersion(QStringLiteral("4.0.3"));
        app->applicationMetamodel()->setVersion(published);
        app->applicationMetamodel()->setUrl(url);
        return app;
    }
    std::shared_ptr<RecordingViewManager> recordingViewManager()
    {
        auto manager = rt::make<RecordingViewManager>();
        // Installed as the shared instance, so that code asking for the view manager gets this
        // recorder. A test that resets the singletons has to install it again, as the upgrade test
        // does for each case.
        ViewManager::setInstance(manager);
        return manager;
    }
};

TEST_F(ApplicationControllerTest, StartsUpWithTheTopLevelApplication)
{
    rt::ApplicationInfo::setParameters({{QStringLiteral("name"), QStringLiteral("vesk")}});
    // The application has to exist before the controller, which is given no view and takes the
    // top-level application it finds.
    auto application = rt::make<tk::Application>();
    auto app = rt::make<ApplicationController>();
    EXPECT_EQ(app->view().objectPtr(), application.get()) << "no view: the top-level application";
    QStringList events;
    // The listeners go on before the application joins the stage, because its phases run from
    // there on and the order of the first ones is part of the check.
    for (const char* type : {"preinitialize", "initialize", "creationComplete", "applicationComplete",
                             "applicationContextComplete", "applicationModelComplete", "complete"})
        app->addEventListener(QString::fromLatin1(type),
                              rt::Listener::function([&](const rt::EventPtr& e) { events << e->type(); }));

    stage->addChild(application);
    frame();
    EXPECT_EQ(events, QStringList({"preinitialize", "applicationContextComplete", "initialize", "creationComplete",
                                   "applicationComplete"}))
        << "the compiled-in context loads at pre-initialise";
    EXPECT_EQ(application->name(), QStringLiteral("vesk")) << "the launch parameter";
    EXPECT_EQ(app->applicationMetamodel()->name(), QStringLiteral("vesk")) << "settled from the view";
    EXPECT_EQ(app->getView(rt::Value("application")).objectPtr(), application.get());
    EXPECT_TRUE(app->applicationCompleted());
    EXPECT_TRUE(app->applicationContextCompleted());
    // The controller passes on the application's creationComplete event, yet its own creation flag
    // stays false: hearing the phase and having completed it are separate things.
    EXPECT_FALSE(app->creationCompleted()) << "it joins no phase of its own";

    events.clear();
    // The start-up does not bring the model phase; it is completed by hand. As application and
    // context are already done, it is the last of the three and complete follows at once.
    app->completeApplicationModel();
    EXPECT_EQ(events, QStringList({"applicationModelComplete", "complete"}));
    // The journal was never cleared, so it spans the start-up and the model phase. The context
    // handler's line stands before the initialize one, in step with the events above.
    EXPECT_EQ(lines, QStringList({"ApplicationController: preinitializeHandler...",
                                  "ApplicationController: applicationContextCompleteHandler...",
                                  "ApplicationController: initializeHandler...",
                                  "ApplicationController: creationCompleteHandler...",
                                  "ApplicationController: applicationCompleteHandler...",
                                  "ApplicationController: applicationModelCompleteHandler..."}));
    stage->removeChild(application);
}

// The application component owns its controller, and the registry's
// "application" entry is that component: neither keeps the other.
TEST_F(ApplicationControllerTest, AnApplicationThatOwnsItsControllerIsFreedWithIt)
{
    // The application holds the controller strongly. If the controller's registry held the
    // application strongly in return, the two would form a cycle that reference counting cannot
    // free.
    struct OwningApplication : tk::Application {
        std::shared_ptr<ApplicationController> controller;
    };
    std::weak_ptr<tk::Application> watchApplication;
    std::weak_ptr<ApplicationController> watchController;
    {
        auto application = rt::make<OwningApplication>();
        auto app = rt::make<ApplicationController>();
        application->controller = app; // as the shell holds its controller
        watchApplication = application;
        watchController = app;
        stage->addChild(application);
        frame();
        ASSERT_EQ(app->getView(rt::Value("application")).objectPtr(), application.get());
        // The contrast to the "application" entry: the component is made inside this statement and
        // has no other owner, so it can only still be found because the registry keeps it alive.
        app->setView(rt::Value("other"), rt::toValue(rt::make<tk::UIComponent>()));
        EXPECT_FALSE(app->getView(rt::Value("other")).isNull()) << "another view is kept";
        // Leaving the stage gives up its hold on the application, the end of the block drops the
        // local pointers, and resetAll clears the shared instances. After that, only a cycle could
        // keep the weak pointers from expiring.
        stage->removeChild(application);
    }
    rt::Singletons::resetAll();
    EXPECT_TRUE(watchApplication.expired());
    EXPECT_TRUE(watchController.expired());
}

TEST_F(ApplicationControllerTest, AContextThatFailsIsOnlyLogged)
{
    // Each location fails in its own way: a missing local file ends in the I/O error line, a
    // remote address in the security error line.
    const struct {
        const char* location;
        const char* line;
    } cases[] = {
        {"/nonexistent/applicationContext.xml", "ApplicationController: applicationContextIOErrorEvent.IO_ERROR"},
        {"http://example.invalid/applicationContext.xml",
         "ApplicationController: applicationContextSecurityErrorEvent.SECURITY_ERROR"},
    };
    for (const auto& c : cases) {
        rt::Singletons::resetAll();
        lines.clear();
        // Asking for the shared context with a location before the controller exists settles which
        // file the start-up loads. It has to come after resetAll, or the context of the previous
        // case would still be there.
        os::kernel::lang::ApplicationContext::getInstance(QString::fromLatin1(c.location));
        auto application = rt::make<tk::Application>();
        auto app = rt::make<ApplicationController>();
        stage->addChild(application);
        frame();
        EXPECT_TRUE(lines.contains(QString::fromLatin1(c.line))) << c.location;
        EXPECT_FALSE(app->applicationContextCompleted()) << c.location;
        // Completing the model phase afterwards must not make up for the failed context: its flag
        // stays false.
        app->completeApplicationModel();
        EXPECT_FALSE(app->applicationContextCompleted());
        // The stage is shared by the cases, so each application is taken off before the next one
        // is added.
        stage->removeChild(application);
    }
}

TEST_F(ApplicationControllerTest, ReplaysAPassedPhaseToEachAddOfThatListenerAlone)
{
    // The order matters: the expected counts in each case are matched to these types by position.
    // The last two types are never replayed, whatever the flags.
    const QString types[] = {Controller::APPLICATION_COMPLETE,
                             Controller::APPLICATION_CONTEXT_COMPLETE,
                             Controller::APPLICATION_MODEL_COMPLETE,
                             Controller::COMPLETE,
                             Controller::INITIALIZE,
                             QStringLiteral("versionChange")};
    // Flags as application, context, model; calls after two adds per type, in the order above.
    const struct {
        // Each passed phase is replayed on every add, so two adds give 2. The fourth count, for
        // complete, is 2 only when all three flags are set; with application and context alone the
        // row reads 2, 2, 0, 0, 0, 0.
        bool application, context, model;
        std::vector<int> calls;
    } cases[] = {
        {false, false, false, {0, 0, 0, 0, 0, 0}}, {true, false, false, {2, 0, 0, 0, 0, 0}},
        {false, true, false, {0, 2, 0, 0, 0, 0}},  {false, false, true, {0, 0, 2, 0, 0, 0}},
        {true, true, false, {2, 2, 0, 0, 0, 0}},   {true, false, true, {2, 0, 2, 0, 0, 0}},
        {false, true, true, {0, 2, 2, 0, 0, 0}},   {true, true, true, {2, 2, 2, 2, 0, 0}},
    };
    for (const auto& c : cases) {
        rt::Singletons::resetAll();
        auto app = rt::make<ApplicationController>();
        // The phases pass before any listener is added, so whatever a listener counts below comes
        // from a replay and not from the original event.
        if (c.application)
            app->completeApplication();
        if (c.context)
            app->completeApplicationContext();
        if (c.model)
            app->completeApplicationModel();
        std::vector<int> calls;
        for (const QString& type : types) {
            int bystander = 0, count = 0;
            // The bystander is added first and hears its own replay once. If the later adds
            // dispatched the event instead of handing it to the new listener, its count would rise
            // to 3.
            app->addEventListener(type, rt::Listener::function([&bystander](const rt::EventPtr&) { ++bystander; }));
            const rt::Listener listener = rt::Listener::function([&count, &type](const rt::EventPtr& e) {
                EXPECT_EQ(e->type(), type);
                EXPECT_EQ(e->targetObject(), nullptr) << "a fresh event, not dispatched";
                ++count;
            });
            app->addEventListener(type, listener);
            app->addEventListener(type, listener);
            // The count for this type is not pushed yet, so the size of calls is still the index
            // of the current type.
            EXPECT_EQ(bystander, c.calls[calls.size()] ? 1 : 0) << "only its own add reaches the other listener";
            calls.push_back(count);
        }
        EXPECT_EQ(calls, c.calls) << c.application << c.context << c.model;
    }
}

TEST_F(ApplicationControllerTest, CompleteFollowsTheLastPhaseAndEveryLaterModelPhase)
{
    // The published 4.1 is newer than the controller's 4.0.3, so the check that follows complete
    // has something to report, and the number of notices tells how often it ran.
    auto app = publishing(QStringLiteral("4.1"), QStringLiteral("http://h/get"));
    QStringList events;
    for (const QString& type :
         {Controller::APPLICATION_CONTEXT_COMPLETE, Controller::APPLICATION_MODEL_COMPLETE, Controller::COMPLETE})
        app->addEventListener(type, rt::Listener::function([&](const rt::EventPtr& e) { events << e->type(); }));
    app->completeApplication();
    app->completeApplicationModel();
    // Application and model are done but the context is not, so complete has to wait, whichever
    // phase came first.
    EXPECT_EQ(events, QStringList({"applicationModelComplete"}));
    app->completeApplicationContext();
    EXPECT_EQ(events, QStringList({"applicationModelComplete", "applicationContextComplete", "complete"}))
        << "the context phase last: its handler raises complete";
    app->completeApplicationModel(); // a sign-in's reply
    // The first three events are skipped. A model phase that comes again raises complete again,
    // although complete has already been raised before, and so brings a second toast.
    EXPECT_EQ(events.mid(3), QStringList({"applicationModelComplete", "complete"}));
    EXPECT_EQ(app->notices, QStringList({"检测到更新版本4.1,请及时升级。", "检测到更新版本4.1,请及时升级。"}))
        << "one toast per complete";
}

TEST_F(ApplicationControllerTest, UpgradesOnlyToANewerPublishedVersion)
{
    const auto manager = recordingViewManager();
    const struct {
        const char* published;
        const char* url;
        const char* argument;
        bool force;
        bool upgraded;
        const char* shown;
    } cases[] = {
        {"4.1", "http://h/get", nullptr, false, true, "toast 检测到更新版本4.1,请及时升级。"},
        {"4.1", "http://h/get", nullptr, true, true, "open http://h/get?version=4.1 -> _blank"},
        {"4.1", "http://h/get?os=android", nullptr, true, true, "open http://h/get?os=android&version=4.1 -> _blank"},
        {"4.1", "http://h/get?os=android", nullptr, false, true, "toast 检测到更新版本4.1,请及时升级。"},
        {"4.0.3", "http://h/get", nullptr, false, false, ""},
        {"4.0.3.0", "http://h/get", nullptr, true, false, ""},
        {"4.0.2", "http://h/get", nullptr, false, false, ""},
        {"4.0.2", "http://h/get", nullptr, true, false, ""},
        {"4.0.10", "http://h/get", nullptr, false, true, "toast 检测到更新版本4.0.10,请及时升级。"},
        {"4.1-beta", "http://h/get", nullptr, false, true, "toast 检测到更新版本4.1-beta,请及时升级。"},
        {"4.1 &x=1", "http://h/get", nullptr, true, true, "open http://h/get?version=4.1%20%26x%3D1 -> _blank"},
        {"4.1", "", nullptr, false, false, ""},
        {"", "http://h/get", nullptr, false, false, ""},
        {"4.1", "http://h/get", "4.0.3", false, false, ""},
        {"", "http://h/get", "5", false, true, "toast 检测到更新版本5,请及时升级。"},
    };
    for (const auto& c : cases) {
        rt::Singletons::resetAll();
        // The manager outlives the cases, so it is installed again after the reset and its list
        // emptied; otherwise an address opened by an earlier case would count for this one.
        ViewManager::setInstance(manager);
        manager->opened.clear();
        auto app = publishing(QString::fromUtf8(c.published), QString::fromLatin1(c.url));
        const QString argument = c.argument ? QString::fromLatin1(c.argument) : QString();
        EXPECT_EQ(app->upgrade(argument, c.force), c.upgraded) << c.published << " " << c.url;
        // Toasts and opened addresses go into one text, so a case that did both, or did one of
        // them twice, would not match its single expected entry. The version is percent-encoded in
        // the address: "4.1 &x=1" ends as 4.1%20%26x%3D1 and cannot add a parameter of its own.
        QStringList shown;
        for (const QString& toast : app->notices)
            shown << QStringLiteral("toast ") + toast;
        for (const QString& opened : manager->opened)
            shown << QStringLiteral("open ") + opened;
        EXPECT_EQ(shown.join(u'|'), QString::fromUtf8(c.shown)) << c.published << " " << c.url;
    }
}

TEST_F(ApplicationControllerTest, FindsServersNetworksAndApplicationMetamodels)
{
    auto app = rt::make<ApplicationController>();
    const auto entry = [](const char* name, const char* uri) {
        return rt::toValue(rt::PlainObject::create({{QStringLiteral("name"), rt::Value(QString::fromLatin1(name))},
                                                    {QStringLiteral("uri"), rt::Value(QString::fromLatin1(uri))}}));
    };
    EXPECT_TRUE(app->getServer(QStringLiteral("a")).isNull()) << "an empty list";
    const rt::ArrayPtr servers = rt::Array::create();
    for (const rt::Value& e : {entry("a", "http://1"), entry("b", "http://2"), entry("b", "http://3")})
        servers->push(e);
    app->setServers(servers);
    app->setNetworks(servers);
    EXPECT_EQ(app->getServer(QStringLiteral("b")).get(QStringLiteral("uri")).toString(), QStringLiteral("http://2"));
    EXPECT_EQ(app->getNetwork(QStringLiteral("b")).get(QStringLiteral("uri")).toString(), QStringLiteral("http://2"));
    EXPECT_TRUE(app->getServer(QStringLiteral("c")).isNull());

    const auto root = app->applicationMetamodel();
    root->setName(QStringLiteral("vesk"));
    EXPECT_EQ(app->getApplicationMetamodel(rt::Value("vesk")), root) << "the controller's own name";
    EXPECT_EQ(app->getApplicationMetamodel(rt::Value("")), root);
    EXPECT_EQ(app->getApplicationMetamodel(rt::Value::null()), root);
    // An unknown name does not fail: a metamodel of that name is made under the root. Asking again
    // returns the same object, so changes made to it are not lost.
    const auto other = app->getApplicationMetamodel(rt::Value("other"));
    ASSERT_NE(other, root);
    EXPECT_EQ(other->name(), QStringLiteral("other"));
    EXPECT_EQ(other->parent(), root);
    EXPECT_EQ(app->getApplicationMetamodel(rt::Value("other")), other) << "made once";

    // A component of the top-level application (no application of its own) and the application itself.
    auto application = rt::make<tk::Application>();
    // A component is looked up through the id of the application that contains it. Without an id
    // the root answers; once the id is "module", the same component leads to the metamodel of that
    // name.
    auto inner = rt::make<tk::UIComponent>();
    application->addChild(inner);
    EXPECT_EQ(app->getApplicationMetamodel(rt::toValue(application)), root);
    EXPECT_EQ(app->getApplicationMetamodel(rt::toValue(inner)), root) << "the application's id is empty";
    application->setId(QStringLiteral("module"));
    EXPECT_EQ(app->getApplicationMetamodel(rt::toValue(inner))->name(), QStringLiteral("module"));
}

TEST_F(ApplicationControllerTest, LookupsResolveThePathAgainstTheOwnersUri)
{
    auto app = rt::make<ApplicationController>();
    const auto metamodel = rt::make<RecordingMetamodel>();
    // Replacing the root metamodel in the model sends the controller's lookups to the recorder,
    // which notes the names after they have been resolved.
    app->applicationModel()->setApplicationMetamodel(metamodel);
    auto owner = rt::make<Controller>();
    owner->setUri(rt::Value("menu"));
    auto unaddressed = rt::make<Controller>();
    const rt::Value menu = rt::toValue(owner);

    // The path is appended to the owner's uri with a slash: "menu" and "sub" give "menu/sub". With
    // no path, getNavigations asks for "menu/" but getNavigation and getMetamodel ask for plain
    // "menu". A path that starts with a slash is taken as it stands, and without a uri or an owner
    // the path is used alone.
    app->getNavigations(menu);
    app->getNavigations(menu, QStringLiteral("sub"));
    app->getNavigation(menu);
    app->getNavigation(menu, QStringLiteral("/top"));
    app->getNavigation(menu, QStringLiteral("sub"));
    app->getModel(menu, QStringLiteral("m"));
    app->getMetamodel(menu);
    app->getNavigation(rt::toValue(unaddressed), QStringLiteral("sub"));
    app->getNavigations(rt::Value::null(), QStringLiteral("sub"));
    EXPECT_EQ(metamodel->asked, QStringList({"navigations menu/", "navigations menu/sub", "navigation menu",
                                             "navigation /top", "navigation menu/sub", "model menu/m", "metamodel menu",
                                             "navigation sub", "navigations sub"}));
}

TEST_F(ApplicationControllerTest, PropertiesLiveInTheModelAndTheirChangesFollowAReplacement)
{
    auto app = rt::make<ApplicationController>();
    // Listeners are added once, to the controller. What they hear later shows which model and
    // metamodel the controller is following at that moment.
    QStringList heard;
    for (const char* type :
         {"profileChange", "versionChange", "principalChange", "bootstrapChange", "serverChange", "stateChange"})
        app->addEventListener(QString::fromLatin1(type),
                              rt::Listener::function([&](const rt::EventPtr& e) { heard << e->type(); }));
    const auto first = app->applicationModel();
    const auto firstRoot = app->applicationMetamodel();
    app->setVersion(QStringLiteral("4.0.3"));
    app->setPrincipal(rt::Value("user"));
    app->setServer(rt::Value("http://h/app/"));
    app->setBootstrap(rt::Value("http://b"));
    app->setState(QStringLiteral("ready"));
    app->setClassification(QStringLiteral("qiv"));
    // Setters on the controller write through: the version lands in the model, state and
    // classification in the model's root metamodel. Pointers taken earlier see the new values.
    EXPECT_EQ(first->version(), QStringLiteral("4.0.3"));
    EXPECT_EQ(firstRoot->state(), QStringLiteral("ready"));
    EXPECT_EQ(firstRoot->classification(), QStringLiteral("qiv"));
    EXPECT_EQ(heard,
              QStringList({"versionChange", "principalChange", "serverChange", "bootstrapChange", "stateChange"}));

    // A new root metamodel: the old one is heard no more.
    heard.clear();
    const auto secondRoot = rt::make<ApplicationMetamodel>();
    first->setApplicationMetamodel(secondRoot);
    // Both metamodels change, but only the second is attached, so one stateChange is heard. A
    // listener left on the first would add another.
    firstRoot->setState(QStringLiteral("old"));
    secondRoot->setState(QStringLiteral("new"));
    EXPECT_EQ(app->state(), QStringLiteral("new"));
    // A new model: neither the old model nor its metamodel is heard.
    const auto second = rt::make<ApplicationModel>();
    // The new model brings its own metamodel, so both old objects have to be let go together. The
    // swap raises none of the six events: the list below holds just stateChange from the previous
    // step and the two changes made on the new objects.
    app->setApplicationModel(second);
    first->setVersion(QStringLiteral("old"));
    secondRoot->setServer(rt::Value("old"));
    second->setVersion(QStringLiteral("4.1"));
    app->applicationMetamodel()->setServer(rt::Value("new"));
    EXPECT_EQ(heard, QStringList({"stateChange", "versionChange", "serverChange"}));
    EXPECT_EQ(app->version(), QStringLiteral("4.1"));

    // "phone" and "pad" count as mobile just as "mobile" does, and a device is anything mobile or
    // desktop. A profile outside the known names answers false to all four questions.
    const struct {
        const char* profile;
        bool web, mobile, desktop, device;
    } profiles[] = {
        {"web", true, false, false, false},    {"mobile", false, true, false, true},
        {"phone", false, true, false, true},   {"pad", false, true, false, true},
        {"desktop", false, false, true, true}, {"other", false, false, false, false},
    };
    heard.clear();
    app->setProfile(QStringLiteral("pad"));
    EXPECT_EQ(heard, QStringList({"profileChange"}));
    for (const auto& p : profiles) {
        app->setProfile(QString::fromLatin1(p.profile));
        // The name is kept as it was given; "pad" is not turned into "mobile", although both
        // answer the questions alike.
        EXPECT_EQ(app->profile(), QString::fromLatin1(p.profile));
        EXPECT_EQ(app->isWeb(), p.web) << p.profile;
        EXPECT_EQ(app->isMobile(), p.mobile) << p.profile;
        EXPECT_EQ(app->isDesktop(), p.desktop) << p.profile;
        EXPECT_EQ(app->isDevice(), p.device) << p.profile;
    }
}

TEST_F(ApplicationControllerTest, TheKernelReachesTheControllerThroughTheSurface)
{
    using os::kernel::core::Core;
    auto application = rt::make<tk::Application>();
    auto app = rt::make<ApplicationController>();
    // An assertion, not an expectation, because the lines below call through the surface and would
    // dereference null.
    ASSERT_TRUE(Core::surface());
    EXPECT_EQ(Core::application(), application);
    ASSERT_EQ(ApplicationController::getInstance(), app);
    const auto services = Core::surface()->applicationController();
    ASSERT_TRUE(services);
    app->setServer(rt::Value("http://h/app/"));
    app->setProfile(QStringLiteral("pad"));
    const auto principal = rt::PlainObject::create({{QStringLiteral("name"), rt::Value("u")}});
    app->setPrincipal(rt::toValue(principal));
    EXPECT_EQ(services->server(), QStringLiteral("http://h/app"));
    EXPECT_TRUE(services->isMobile());
    EXPECT_FALSE(services->isDesktop());
    EXPECT_EQ(services->principal(), principal);
    EXPECT_EQ(services->loaders(), app->loaders());
    // The server property accepts any value, but the kernel's view deals in text, so an object
    // gives a null string there and not some printed form of it.
    app->setServer(rt::toValue(rt::PlainObject::create()));
    EXPECT_TRUE(services->server().isNull()) << "only a text names a server address";
}

// A listener that throws at "complete" stops at the loop's entry point,
// which logs it; the process and the next turn go on.
TEST_F(ApplicationControllerTest, AThrowingCompleteListenerIsLoggedByTheLoop)
{
    auto app = rt::make<ApplicationController>();
    // With application and context done, the model phase alone is left, so completing it in the
    // loop raises complete and reaches the throwing listener. Added before that phase, the
    // listener is not replayed to and does not throw here.
    app->completeApplication();
    app->completeApplicationContext();
    app->addEventListener(Controller::COMPLETE, rt::Listener::function([](const rt::EventPtr&) {
                              throw rt::Error(QStringLiteral("listener failed"));
                          }));
    bool nextTurn = false;
    lines.clear();
    // Run as a turn of the loop, the exception passes through the loop's handling; called
    // directly, it would leave through the test body. The second turn is queued behind it to show
    // that the loop carries on.
    rt::Loop::callLater([app] { app->completeApplicationModel(); });
    rt::Loop::callLater([&nextTurn] { nextTurn = true; });
    // Advancing by zero runs the turns that are already due without moving the time.
    clock.advance(0);
    EXPECT_TRUE(nextTurn);
    // The flag is set before complete is raised, so the phase counts as passed even though a
    // listener threw.
    EXPECT_TRUE(app->applicationModelCompleted());
    // Two lines are expected since the clear: the model phase handler's trace, then the loop's
    // error with the listener's text. The count is asserted first because the next line reads the
    // second entry.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].contains(QStringLiteral("listener failed"))) << lines.join(u'\n').toStdString();
}

} // namespace
