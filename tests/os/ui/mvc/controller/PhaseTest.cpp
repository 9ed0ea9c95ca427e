/*
 * Follows the start-up phases from the application controller to the controllers of components,
 * for components created before, after or without it. Hooks, validations and re-dispatched events
 * land in one journal, so the tests can compare their exact order, while a log sink gathers the
 * names of the handler steps. The order of creation matters: a component hears the phases when the
 * application controller exists by the time the component is created. The last tests cover replay
 * to late listeners and the lifetime of dropped controllers.
 */
#include "os/ui/mvc/ControllerTestSupport.h"
#include "rt/log/Log.h"

#include <memory>

namespace {

using namespace uitest;
using os::ui::mvc::ApplicationController;

// The start-up phases as a controller hears them: its hooks, its
// validations and its re-dispatched "complete", with the debug trace lines
// the phase steps write.
struct PhaseTest : ControllerTest {
    std::shared_ptr<ApplicationController> app;
    QStringList traces;
    // The log sink and level are process-wide, so the former values are kept here for TearDown to
    // put back.
    rt::Log::Sink previousSink;
    rt::LogLevel previousLevel = rt::Log::level();

    void SetUp() override
    {
        ControllerTest::SetUp();
        previousSink = rt::Log::setSink([this](const rt::LogRecord& record) {
            // Keeps the text before the first colon, so a message starting
            // "creationCompleteHandler: " is recorded as "creationCompleteHandler".
            if (record.level == rt::LogLevel::Debug && record.message.contains(QStringLiteral("Handler: ")))
                traces << record.message.section(u':', 0, 0);
        });
        rt::Log::setLevel(rt::LogLevel::Debug);
    }
    // The sink captures this fixture, so it must be replaced before the fixture is destroyed;
    // otherwise a later log record would call into a dead object.
    void TearDown() override
    {
        rt::Log::setLevel(previousLevel);
        rt::Log::setSink(previousSink);
        ControllerTest::TearDown();
    }
    void makeApplicationController() { app = rt::make<ApplicationController>(); }
    // Runs the three phases in their usual order; tests that need a gap or another order call the
    // steps themselves.
    void completeAll()
    {
        app->completeApplication();
        app->completeApplicationContext();
        app->completeApplicationModel();
    }
    // A component on the stage whose creation has completed; its
    // re-dispatched "complete" is journaled too.
    TestComponentPtr completedComponent()
    {
        auto c = component(&journal);
        journalEvents(*c->recording(), {Controller::COMPLETE});
        stage->addChild(c);
        frame();
        // Drops what creation itself journaled, so a test sees just what comes after it.
        journal.clear();
        return c;
    }
};

TEST_F(PhaseTest, AViewCompletedBeforeStartUpHearsCompleteTwiceAtItsEnd)
{
    // Must come before the component is created, or the component hears none of the phases.
    makeApplicationController();
    auto c = completedComponent();
    app->completeApplication();
    // "complete" is held back at this point; it comes once the model phase has passed too.
    EXPECT_EQ(journal, QStringList({"hook:applicationComplete"}));
    app->completeApplicationContext();
    journal.clear();

    app->completeApplicationModel();
    EXPECT_EQ(journal, QStringList({// the registration for "complete" is answered at once...
                                    "validateView", "hook:complete", "event:complete", "hook:applicationModelComplete",
                                    // ... and the "complete" that follows the last phase comes too
                                    "validateView", "hook:complete", "event:complete"}));
    EXPECT_EQ(traces, QStringList({"creationCompleteHandler", "applicationCompleteHandler",
                                   "applicationContextCompleteHandler", "applicationModelCompleteHandler"}));

    journal.clear();
    // Repeating the last phase does not repeat its hook: "hook:applicationModelComplete" is absent
    // from the second journal.
    app->completeApplicationModel(); // a sign-in's user reply
    EXPECT_EQ(journal, QStringList({"validateView", "hook:complete", "event:complete"}))
        << "only \"complete\" comes again";
}

TEST_F(PhaseTest, AViewCompletedAfterStartUpRunsTheWholeChainInsideItsCreation)
{
    makeApplicationController();
    completeAll();
    auto c = component(&journal);
    journalEvents(*c->recording(), {Controller::COMPLETE});
    stage->addChild(c);
    frame();
    const qsizetype created = journal.indexOf(QStringLiteral("hook:creationComplete completed=true"));
    // indexOf gives -1 for a missing entry, and mid(0) would then compare the whole journal, so
    // the test stops here instead.
    ASSERT_GE(created, 0);
    // The passed phases arrive in reverse, model first and application last, with "complete" ahead
    // of them.
    EXPECT_EQ(journal.mid(created + 1),
              QStringList({"validateView", "hook:complete", "event:complete", "hook:applicationModelComplete",
                           "hook:applicationContextComplete", "hook:applicationComplete"}));
}

TEST_F(PhaseTest, WithoutAnApplicationControllerAtCreationNoPhaseIsEverHeard)
{
    // The component is created while no application controller exists, and making one afterwards
    // does not connect it, so both the journal and the traces stay empty.
    auto c = completedComponent();
    makeApplicationController();
    completeAll();
    app->completeApplicationModel();
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_TRUE(traces.isEmpty());
}

TEST_F(PhaseTest, TheApplicationControllerReplaysPassedPhasesAndIsMadeOnlyOnce)
{
    makeApplicationController();
    EXPECT_EQ(ApplicationController::getInstance(), app);
    try {
        rt::make<ApplicationController>();
        // Reached when the constructor does not throw, which is the failure being looked for.
        ADD_FAILURE() << "a second application controller was made";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("ApplicationController could be instantiated only once!"));
    }
    EventLog flags(*app, {"propertyChange"});
    app->completeApplication();
    // The context phase is left out on purpose, so that two flags are set while start-up as a
    // whole is unfinished.
    app->completeApplicationModel();
    QStringList replayed;
    const auto listen = [&](const QString& type) {
        // Adding a listener for a phase that has passed calls it at once, so `replayed` fills
        // during registration and not from a later dispatch.
        app->addEventListener(type,
                              rt::Listener::function([&replayed](const rt::EventPtr& e) { replayed << e->type(); }));
    };
    for (const QString& type : {Controller::APPLICATION_COMPLETE, Controller::APPLICATION_CONTEXT_COMPLETE,
                                Controller::APPLICATION_MODEL_COMPLETE, Controller::COMPLETE, QStringLiteral("other")})
        listen(type);
    // "complete" is not replayed because the context phase is still open; "other" shows that an
    // unrelated type gets no replay.
    EXPECT_EQ(replayed, QStringList({"applicationComplete", "applicationModelComplete"}));
    replayed.clear();
    app->completeApplicationContext();
    // This was the last open phase, so its own event is followed directly by "complete".
    EXPECT_EQ(replayed, QStringList({"applicationContextComplete", "complete"}));
    EXPECT_EQ(flags.lines,
              QStringList({"propertyChange:applicationCompleted", "propertyChange:applicationModelCompleted",
                           "propertyChange:applicationContextCompleted"}));
}

// The application controller never keeps a controller alive: components
// made and dropped leave nothing behind, and a later "complete" reaches none
// of them. Run under LeakSanitizer in CI.
TEST_F(PhaseTest, DroppedComponentsLeaveNoControllerForALaterComplete)
{
    makeApplicationController();
    completeAll();
    // Weak pointers watch the objects without owning them; shared ones would keep them alive and
    // defeat the test.
    std::vector<std::weak_ptr<IController>> controllers;
    std::vector<std::weak_ptr<tk::UIComponent>> components;
    for (int i = 0; i < 200; ++i) {
        auto c = component(&journal);
        stage->addChild(c);
        frame();
        stage->removeChild(c);
        controllers.push_back(c->controller());
        components.push_back(c);
    }
    // Gives the last removed component one more frame before the journal is cleared and the
    // pointers are checked.
    frame();
    journal.clear();

    app->completeApplicationModel();
    EXPECT_TRUE(journal.isEmpty()) << journal.join(u',').toStdString();
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        EXPECT_TRUE(controllers[i].expired()) << "controller " << i;
        EXPECT_TRUE(components[i].expired()) << "component " << i;
    }
}

} // namespace
