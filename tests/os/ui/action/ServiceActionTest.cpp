// Declarative actions: a service action against the development server, and
// a view action's values and navigation entry.

#include "os/ui/action/ServiceAction.h"

#include "devserver/DevServer.h"
#include "devserver/EventLoopWait.h"
#include "devserver/HttpServer.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/action/DataAction.h"
#include "os/ui/action/ViewAction.h"
#include "os/ui/control/PageableList.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/adapter/PaginationAdapter.h"
#include "os/ui/mvc/controller/CollectionController.h"
#include "os/ui/mvc/view/View.h"
#include "os/ui/navigation/Navigation.h"
#include "os/ui/rpc/RpcTestSupport.h"
#include "os/ui/window/WaitingWindow.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "rt/log/LogCapture.h"
#include "rt/modules/BuiltinModules.h"
#include "tk/containers/Group.h"
#include "tk/core/Application.h"
#include "tk/display/StageRoot.h"

namespace {

using namespace rpctest;
using devservertest::waitUntil;
using os::ui::action::DataAction;
using os::ui::action::ServiceAction;
using os::ui::action::ViewAction;
using os::ui::mvc::ViewManager;

// Keeps the operation of its last call.
class WatchedServiceAction : public ServiceAction {
public:
    using ServiceAction::ServiceAction;
    // Each invoke overwrites it, so it names the newest call; the tests end that call by hand
    // through dispatchTimeout or dispatchCancel on it.
    IOperationPtr last;
    IOperationPtr invoke(const Value& context, const Value& properties) override
    {
        return last = ServiceAction::invoke(context, properties);
    }
};

// Gives a test its own development server and its own record of what the echo operation received.
// The handler appends the arguments of a call to calls, and a test that needs a count from zero
// clears the list first.
struct ServiceActionTest : RpcTest {
    devserver::DevServer server;
    QList<rt::ValueList> calls;

    void SetUp() override
    {
        RpcTest::SetUp();
        // The destination is registered before the server starts. The operation answers the same
        // text whatever it is sent, so a test tells what arrived from calls and not from the
        // answer.
        server.destinations().add(QStringLiteral("echoServiceRO"), QStringLiteral("echo"),
                                  [this](const rt::ValueList& args, devserver::Session&) {
                                      calls << args;
                                      return Value(QStringLiteral("answer"));
                                  });
        QString error;
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // server that did not start. The base URL is read after that check.
        ASSERT_TRUE(server.start(&error)) << error.toStdString();
        setServer(Value(server.baseUrl()));
    }
};

// The argument array a caller hands over is what the operation receives,
// however the caller hands it over; afterwards the same array begins with the
// operation's name and is the action's context.
TEST_F(ServiceActionTest, TheOperationReceivesExactlyTheContextArray)
{
    using Start = std::function<void(ServiceAction&, const rt::ArrayPtr&)>;
    // Three ways to give the action one array. The last one ignores its array parameter because
    // the loop below has already passed the same array to the constructor.
    const struct {
        const char* name;
        Start start;
    } starts[] = {
        {"call(context, properties)",
         [](ServiceAction& a, const rt::ArrayPtr& args) { a.call(rt::toValue(args), Value::null()); }},
        {"setContext, then execute()",
         [](ServiceAction& a, const rt::ArrayPtr& args) {
             a.setContext(rt::toValue(args));
             a.execute();
         }},
        {"the constructor's context", [](ServiceAction& a, const rt::ArrayPtr&) { a.execute(); }},
    };
    for (const auto& start : starts) {
        calls.clear();
        const auto arguments = rt::Array::of({Value(QStringLiteral("a")), Value(2)});
        // The row is recognised by the beginning of its label, so the label is more than a
        // message: reworded, the constructor would get null and execute() would run without the
        // array.
        const bool constructed = QString::fromLatin1(start.name).startsWith(QStringLiteral("the constructor"));
        const auto action =
            rt::make<WatchedServiceAction>(QStringLiteral("echoAction"), QStringLiteral("echoServiceRO.echo"),
                                           constructed ? rt::toValue(arguments) : Value::null());
        // The target text is split into a service and an operation: "echoServiceRO.echo" gives the
        // service echoServiceRO and the operation echo.
        EXPECT_EQ(action->operation(), "echo");
        ASSERT_TRUE(action->service());
        EXPECT_EQ(action->service()->name(), "echoServiceRO");
        QStringList heard;
        // Joins the action's data and the event's context, so one string shows that both are in
        // place when the listener runs: "answer" and the array echo, a, 2 give "answer:echo,a,2".
        action->addEventListener(QStringLiteral("result"), rt::Listener::function([&](const rt::EventPtr& e) {
                                     const auto& answer = static_cast<const os::kernel::event::ActionEvent&>(*e);
                                     heard << action->data().toString() + u':' + answer.context().toString();
                                 }));
        start.start(*action, arguments);
        // A second execution while the call is out does nothing.
        action->execute();
        // The call cannot have been answered yet, since the event loop has not been waited on
        // since it started. The single entry found in calls later proves that the second execute()
        // sent nothing.
        EXPECT_TRUE(action->executing()) << start.name;
        // The name goes in front of the caller's own array as soon as the call starts: {a, 2} has
        // become {echo, a, 2} while the answer is still out. The pointer comparison after it rules
        // out a copy.
        EXPECT_EQ(arguments->toStringList(), (QStringList{"echo", "a", "2"})) << start.name;
        EXPECT_EQ(action->context().objectPtr(), arguments.get()) << start.name;
        ASSERT_TRUE(waitUntil([&] { return !heard.isEmpty(); })) << start.name;
        ASSERT_EQ(calls.size(), 1) << start.name;
        // Two arguments arrive although the array now has three entries: the operation's name at
        // index 0 is not sent as an argument.
        ASSERT_EQ(calls.front().size(), 2u) << start.name;
        EXPECT_EQ(calls.front()[0].toString(), "a") << start.name;
        EXPECT_EQ(calls.front()[1].toNumber(), 2) << start.name;
        EXPECT_EQ(heard, QStringList{"answer:echo,a,2"}) << start.name;
        EXPECT_FALSE(action->executing()) << start.name;
    }

    // A context that is no array is the one argument; the caller's object is not changed.
    calls.clear();
    const auto action = rt::make<WatchedServiceAction>(QString(), QStringLiteral("echoServiceRO.echo"));
    const auto plain = rt::make<rt::PlainObject>();
    action->call(Value(plain));
    ASSERT_TRUE(waitUntil([&] { return !action->executing(); }));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.back().size(), 1u);
    EXPECT_TRUE(plain->keys().isEmpty());
    // The action wraps the object in an array of its own. Index 0 holds the operation's name, so
    // the object stands at index 1, and it is the same object and not a copy.
    EXPECT_EQ(action->context().as<rt::Array>()->at(1).objectPtr(), plain.get());
}

// A local service object answers with the same arguments a remote one gets.
TEST_F(ServiceActionTest, ALocalServiceGetsTheContextArrayToo)
{
    setProfile(QStringLiteral("mobile"));
    setNetwork(Value(QString()));
    const auto action = rt::make<ServiceAction>(QString(), QStringLiteral("testService.getText"));
    action->call(rt::toValue(rt::Array::of({Value(QStringLiteral("首页"))})));
    ASSERT_TRUE(waitUntil([&] { return !action->executing(); }));
    // The answer is "cached " followed by the argument, which shows that the text inside the array
    // reached the service and not the array itself.
    EXPECT_EQ(action->data().toString(), QStringLiteral("cached 首页"));
    // The echo handler has recorded nothing, so the answer did not come by way of that operation.
    EXPECT_TRUE(calls.isEmpty());
}

// The paged list and the pagination adapter hand their page arguments to the
// service action they run, and the server receives them.
TEST_F(ServiceActionTest, PagedRequestsSendTheirLeadingArgumentsOffsetAndSize)
{
    const auto list = rt::make<os::ui::control::PageableList>();
    const auto fetch = rt::make<ServiceAction>(QString(), QStringLiteral("echoServiceRO.echo"));
    list->setFetchAction(fetch);
    list->refresh(rt::toValue(rt::Array::of({Value(QStringLiteral("tab1"))})));
    ASSERT_TRUE(waitUntil([&] { return !fetch->executing(); }));
    ASSERT_EQ(calls.size(), 1);
    // The caller's own argument stays in front, then come offset 0 and size 10 for the first page.
    // The received values are wrapped in an array so that text and numbers can be compared as
    // strings.
    EXPECT_EQ(rt::Array::create(calls.front())->toStringList(), (QStringList{"tab1", "0", "10"}));

    calls.clear();
    const auto controller = rt::make<os::ui::mvc::controller::CollectionController>();
    const auto provider = rt::make<ServiceAction>(QString(), QStringLiteral("echoServiceRO.echo"));
    provider->setType(os::ui::action::IServiceAction::OBJECT);
    controller->setDataProviderAction(provider);
    controller->setContext(rt::toValue(rt::Array::of({Value(QStringLiteral("tab2"))})));
    const auto pages = controller->paginationAdapter();
    // The page offset counts pages, while the server is sent a row offset. Page 1 therefore asks
    // for 1 × pageSize as the offset and pageSize as the size, which is why the same number is
    // expected twice below.
    pages->setPageOffset(1);
    pages->fetch();
    ASSERT_TRUE(waitUntil([&] { return !provider->executing(); }));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(rt::Array::create(calls.front())->toStringList(),
              (QStringList{"tab2", QString::number(pages->pageSize()), QString::number(pages->pageSize())}));
}

// Ends a running call through its operation instead of waiting for the server, then checks that
// the action reports the end once and can be executed again.
TEST_F(ServiceActionTest, ATimeOutOrACancelFreesTheAction)
{
    for (const char* end : {"timeout", "cancel"}) {
        const auto action = rt::make<WatchedServiceAction>(QString(), QStringLiteral("echoServiceRO.echo"));
        int ended = 0;
        action->addEventListener(QString::fromLatin1(end),
                                 rt::Listener::function([&](const rt::EventPtr&) { ++ended; }));
        action->setContext(rt::toValue(rt::Array::create()));
        action->execute();
        ASSERT_TRUE(action->last);
        if (QString::fromLatin1(end) == "timeout")
            action->last->dispatchTimeout();
        else
            action->last->dispatchCancel();
        // Checked straight after the dispatch without running the event loop: the action must be
        // free, and its listener told, by the time the dispatch returns.
        EXPECT_FALSE(action->executing()) << end;
        EXPECT_EQ(ended, 1) << end;
        // The list is not cleared between the rounds and may already hold earlier requests, so the
        // second execution is measured against the present count and not against zero.
        const int before = static_cast<int>(calls.size());
        // The first array has the operation's name in front by now, so the second execution is
        // given a new one.
        action->setContext(rt::toValue(rt::Array::create()));
        action->execute();
        EXPECT_TRUE(waitUntil([&] { return calls.size() > before && !action->executing(); })) << end;
    }
}

TEST_F(ServiceActionTest, TheWaitingTextShowsUntilTheCallEnds)
{
    using os::ui::window::WaitingWindow;
    const auto stage = rt::make<tk::StageRoot>();
    const auto application = rt::make<tk::Application>();
    stage->setStageSize(360, 640);
    stage->addChild(application);
    // There may be no window yet, so the pointer is tested before isShown() is asked.
    const auto shown = [] { return WaitingWindow::window() && WaitingWindow::window()->isShown(); };
    // An answer, a time-out and a cancel each take the waiting window down.
    for (const char* end : {"result", "timeout", "cancel"}) {
        const auto action = rt::make<WatchedServiceAction>(QString(), QStringLiteral("echoServiceRO.echo"));
        action->setWaiting(Value(QStringLiteral("正在加载")));
        // Starts as true so that a listener that does not run cannot be mistaken for a hidden
        // window; the listener has to set it to false.
        bool shownAtTheEnd = true;
        bool ended = false;
        // The window is sampled inside the end event itself, because the rule tested is that it is
        // already down when listeners hear of the end, not merely some time afterwards.
        action->addEventListener(QString::fromLatin1(end), rt::Listener::function([&](const rt::EventPtr&) {
                                     shownAtTheEnd = shown();
                                     ended = true;
                                 }));
        action->setContext(rt::toValue(rt::Array::create()));
        action->execute();
        // Looked at before the event loop is waited on, so the window has to come up within
        // execute() and not with some later step.
        ASSERT_TRUE(shown()) << end;
        EXPECT_EQ(WaitingWindow::window()->promptText(), QStringLiteral("正在加载")) << end;
        ASSERT_TRUE(action->last);
        // The "result" round takes neither branch and waits for the server's answer; the other two
        // rounds end the call before that answer can be handled.
        if (QString::fromLatin1(end) == "timeout")
            action->last->dispatchTimeout();
        else if (QString::fromLatin1(end) == "cancel")
            action->last->dispatchCancel();
        ASSERT_TRUE(waitUntil([&] { return ended; })) << end;
        EXPECT_FALSE(shownAtTheEnd) << end;
        EXPECT_EQ(WaitingWindow::holds(), 0) << end;
        // A late answer to an ended call must not leave it up either.
        ASSERT_TRUE(waitUntil([&] { return !calls.isEmpty(); })) << end;
        // Emptied so that the wait in the next round is for that round's own request and is not
        // met by this one.
        calls.clear();
    }
    // The window is reached through static functions, so its state would otherwise carry over into
    // the next test.
    WaitingWindow::hide();
}

TEST_F(ServiceActionTest, AViewActionGivesItsTargetAPathOfTheEventAndClearsTheNamedContainers)
{
    const auto controller = os::ui::mvc::ApplicationController::getInstance();
    ASSERT_TRUE(controller);
    std::vector<std::shared_ptr<tk::Group>> cleared;
    for (const char* name : {"a", "b"}) {
        auto container = rt::make<tk::Group>();
        // Each container starts with one child, so a count of zero at the end shows that it was
        // cleared and not that it was empty from the start.
        container->addElement(rt::make<tk::Group>());
        controller->setView(Value(QString::fromLatin1(name)), rt::toValue(container));
        cleared.push_back(container);
    }
    const auto entry = rt::make<os::ui::navigation::Navigation>(Value(QStringLiteral("tk.containers.Group")));
    // The names are those the containers were registered under with the controller. The blank
    // after the comma must not become part of the second name, or container b would keep its
    // child.
    entry->setClear(QStringLiteral("a, b"));
    // The target is a view: it takes data, and the entry's view opens into it.
    const auto target = rt::make<os::ui::mvc::view::View>();
    // The action gets no view of its own; the one it opens comes from the navigation entry set as
    // its action context.
    const auto action = rt::make<ViewAction>(Value::null(), rt::toValue(target));
    action->setActionContext(rt::toValue(entry));
    // The leading # marks a path into the triggering event: data.x on an event whose data is {x:
    // 7} gives 7.
    action->setTargetData(Value(QStringLiteral("#data.x")));
    // Captured while the target announces the opened view, which proves that the data is set
    // before the announcement and not after it.
    Value dataWhenOpened;
    target->addEventListener(ViewManager::OPEN_VIEW,
                             rt::Listener::function([&](const rt::EventPtr&) { dataWhenOpened = target->data(); }));
    // The event that triggers it carries data {x: 7}.
    auto payload = rt::make<rt::PlainObject>();
    payload->set(QStringLiteral("x"), Value(7));
    const auto source = rt::make<rt::EventDispatcher>();
    action->setName(QStringLiteral("go"));
    // Name and source together bind the action: an event of type "go" from this source runs it, so
    // execute() is not called here.
    action->setSource(rt::toValue(source));
    source->dispatchEvent(rt::makeEvent<os::kernel::event::ActionEvent>(QStringLiteral("go"), Value(payload)));
    EXPECT_EQ(dataWhenOpened.toNumber(), 7);
    for (const auto& container : cleared)
        EXPECT_EQ(container->numElements(), 0);
    EXPECT_TRUE(action->result().as<tk::Group>());
    ASSERT_EQ(target->numElements(), 1);
    EXPECT_EQ(target->getElementAt(0), action->result().as<tk::Group>());
    // A literal value is given as it is.
    action->setTargetData(Value(QStringLiteral("plain")));
    // Run directly, with no event behind it. A value without the leading # needs none.
    action->execute();
    EXPECT_EQ(target->data().toString(), "plain");

    // A bare data action triggered by its source changes nothing.
    const auto bare = rt::make<DataAction>();
    const auto untouched = rt::make<os::kernel::action::Action>();
    bare->setTarget(rt::toValue(untouched));
    bare->setTargetData(Value(QStringLiteral("#data.x")));
    bare->setName(QStringLiteral("go"));
    bare->setSource(rt::toValue(source));
    // The view action above has the same name and source, so this event concerns it as well; the
    // check below looks at the bare action's target alone.
    source->dispatchEvent(rt::makeEvent<os::kernel::event::ActionEvent>(QStringLiteral("go"), Value(payload)));
    EXPECT_TRUE(untouched->data().isNullish());
}

TEST_F(ServiceActionTest, AViewOfAModuleOpensAndReportsOnlyOnceItsModuleHasLoaded)
{
    devserver::HttpServer files(
        [](const devserver::HttpServerRequest&) { return devserver::HttpServerResponse::text(200, "module"); });
    ASSERT_TRUE(files.listen());
    // The port is known once the server listens, so the module's address is put together after
    // that.
    const QString module = QStringLiteral("http://127.0.0.1:%1/m/news").arg(files.port());
    // The module is registered under its full address. Its factory makes a plain Group, while the
    // opened view must be a View, the class named after the colon in the action's view text.
    rt::BuiltinModules::add(module, {[] { return rt::ObjectPtr(rt::make<tk::Group>()); }, {}});
    const auto container = rt::make<tk::Group>();
    const auto old = rt::make<tk::Group>();
    container->addElement(old);
    const auto action =
        rt::make<ViewAction>(Value(module + QStringLiteral(":os.ui.mvc.view.View")), rt::toValue(container));
    // Both listeners write to this one list, so it records the order of the two events and not
    // just that they happened.
    QStringList heard;
    container->addEventListener(ViewManager::OPEN_VIEW,
                                rt::Listener::function([&](const rt::EventPtr& e) { heard << e->type(); }));
    action->addEventListener(
        QStringLiteral("result"), rt::Listener::function([&](const rt::EventPtr&) {
            // Placed means that the container holds one child and that child is the action's
            // result, so the old child has to be gone. The cast brings both pointers to the same
            // base type before their addresses are compared.
            const bool placed =
                container->numElements() == 1 &&
                std::dynamic_pointer_cast<rt::Object>(container->getElementAt(0)).get() == action->result().objectPtr();
            const bool view = action->result().as<os::ui::mvc::view::View>() != nullptr;
            heard << QStringLiteral("result:%1:%2").arg(view ? "View" : "?", placed ? "placed" : "not placed");
        }));
    rt::LogCapture log(rt::LogLevel::Info);
    action->execute();
    EXPECT_TRUE(heard.isEmpty()) << "nothing is reported before the module has loaded";
    // The old child stays in place while the module loads, so the container is not left empty in
    // the meantime.
    EXPECT_EQ(container->getElementAt(0), old);
    EXPECT_TRUE(log.contains(QStringLiteral("ViewManager.load: ") + module + QStringLiteral(", os.ui.mvc.view.View")));
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (QStringList{"openView", "result:View:placed"}));
    EXPECT_TRUE(log.contains(QStringLiteral("ViewManager.load: module = ") + module));
    // The registration is made through a static function and would outlast this test.
    rt::BuiltinModules::remove(module);
}

TEST_F(ServiceActionTest, ANavigationEntryAnswersWithAViewAction)
{
    // An entry made without a view still has an action, and it is a view action.
    const auto entry = rt::make<os::ui::navigation::Navigation>();
    EXPECT_TRUE(std::dynamic_pointer_cast<ViewAction>(entry->action()));
}

} // namespace
