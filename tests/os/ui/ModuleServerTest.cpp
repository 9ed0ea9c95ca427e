// The business modules against the development server: the process canvas
// and the form list load the definitions their uris name, and component
// actions run only for a signed-in user whom the server grants them.

#include "devserver/DevServer.h"
#include "devserver/EventLoopWait.h"
#include "os/kernel/lang/Collection.h"
#include "os/kernel/lang/IObjectType.h"
#include "os/ui/component/Component.h"
#include "os/ui/component/ComponentAction.h"
#include "os/ui/component/ComponentInterface.h"
#include "os/ui/form/FormController.h"
#include "os/ui/form/FormView.h"
#include "os/ui/process/ProcessController.h"
#include "os/ui/process/ProcessTestSupport.h"
#include "os/ui/process/ProcessView.h"
#include "os/ui/rpc/RpcTestSupport.h"
#include "os/ui/security/SecurityManager.h"
#include "os/ui/system/Task.h"
#include "rt/remoting/ErrorMessage.h"
#include "rt/remoting/Fault.h"
#include "rt/storage/ApplicationStorage.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"

#include <QTemporaryDir>

namespace {

using devserver::ComponentDestination;
using devservertest::waitUntil;
using os::ui::component::Component;
using os::ui::component::ComponentAction;
using os::ui::component::ComponentInterface;
using os::ui::security::SecurityManager;
using rpctest::IOperationPtr;
using rt::Value;

// Shared by the three accounts made in SetUp, so signIn() needs only a domain and a name.
const QString PASSWORD = QStringLiteral("sample pass");

// Runs the modules against a real server in the same process. SetUp prepares classes, context,
// accounts and server in that order, then listens for sign-ins. The helpers turn asynchronous work
// into plain steps: signIn() and signOut() return once the security manager has raised its event,
// outcome() once an operation has answered.
struct ModuleServerTest : rpctest::RpcTest {
    devserver::DevServer server;
    QTemporaryDir storage;
    // Counts sign-outs as well as sign-ins. The helpers look only for growth, never at the value
    // itself.
    int signIns = 0;

    void SetUp() override
    {
        RpcTest::SetUp();
        rt::ApplicationStorage::setDirectory(storage.path());
        // Registered ahead of the context below, which refers to the adapter by its class name.
        rt::registerClasses<processtest::RecordingActivityFactory, processtest::RecordingAdapter>();
        // The sample process's type, served by the recording adapter.
        loadContext(QStringLiteral(
            "<object id=\"processAdapterFactory\" class=\"os.kernel.lang.Factory\"><property name=\"types\">"
            "<dictionary><entry key=\"approval\" value=\"processtest.RecordingAdapter\"/></dictionary>"
            "</property></object>"));
        server.users().setIterations(1000);
        for (const char* user : {"user:vesk/demo", "user:qiv/demo", "user:vesk/alice"})
            server.users().add(QString::fromLatin1(user), PASSWORD);
        QString error;
        // A failed start ends SetUp here, before the server's address is handed to the
        // application.
        ASSERT_TRUE(server.start(&error)) << error.toStdString();
        setServer(Value(server.baseUrl()));
        // Both events feed one counter, so signIn() and signOut() can wait on the same condition.
        for (const QString& type : {SecurityManager::LOGIN, SecurityManager::LOGOUT})
            SecurityManager::getInstance()->addEventListener(
                type, rt::Listener::function([this](const rt::EventPtr&) { ++signIns; }));
    }
    void TearDown() override
    {
        // Lets calls still under way finish while the server and the fixture's listeners exist,
        // before the base class takes its part down.
        devservertest::settle();
        RpcTest::TearDown();
        rt::ApplicationStorage::reset();
    }

    // Signs in through the application's security manager.
    void signIn(const char* domain, const char* name)
    {
        // Taken before the call, so that an event raised while login() is still running counts
        // too.
        const int before = signIns;
        SecurityManager::getInstance()->login(QStringLiteral("user"), QString::fromLatin1(domain),
                                              QString::fromLatin1(name), PASSWORD,
                                              Value(uitest::xml(QStringLiteral("<application name=\"vesk\"/>"))));
        // A failed assertion leaves only this helper and the case carries on, which is why the
        // messages name the account.
        ASSERT_TRUE(waitUntil([&] { return signIns > before; }));
        ASSERT_TRUE(SecurityManager::getInstance()->authenticated()) << domain << '/' << name;
    }
    void signOut()
    {
        const int before = signIns;
        SecurityManager::getInstance()->logout();
        ASSERT_TRUE(waitUntil([&] { return signIns > before; }));
    }
    // The operation's fault code once it has answered, or "" for a result.
    static QString outcome(const IOperationPtr& operation)
    {
        // Shared with the listener rather than captured by reference: after a timeout the
        // operation may still answer, when a local flag would be gone.
        const auto answered = std::make_shared<bool>(false);
        const auto heard = rt::Listener::function([answered](const rt::EventPtr&) { *answered = true; });
        // The same listener serves as result and as fault handler, as the wait only needs to know
        // that an answer came.
        operation->addOperationListener(heard, heard);
        EXPECT_TRUE(waitUntil([&] { return *answered; }));
        // Without a fault the null QString returned compares equal to an empty text, so callers
        // test for success with QString() or "". A timeout returns the same, but has failed the
        // expectation above.
        const auto fault = operation->fault().as<rt::remoting::Fault>();
        return fault ? fault->faultCode() : QString();
    }
};

// Sets a uri on each controller and checks both ends: what the server was asked for, and what the
// client made of the reply.
TEST_F(ModuleServerTest, TheCanvasAndTheFormLoadWhatTheirUrisName)
{
    tk::Stage stage(QSizeF(320, 480), 1);
    const auto canvas = rt::make<os::ui::process::ProcessView>();
    const auto form = rt::make<os::ui::form::FormView>();
    stage.root()->addChild(canvas);
    stage.root()->addChild(form);
    const auto processes = std::dynamic_pointer_cast<os::ui::process::ProcessController>(canvas->controller());
    const auto forms = form->formController();
    ASSERT_TRUE(processes && forms);
    // The uri splits into domain, folder and name: process:vesk/orders/approve reaches the server
    // as vesk, /orders/ and approve, the three fields of the request recorded below.
    processes->setUri(Value(QStringLiteral("process:vesk/orders/approve")));
    forms->setUri(Value(QStringLiteral("form:vesk/orders/entry")));
    tk::LayoutManager::getInstance().validateNow();
    // Waits for both names together, since the two replies may come in either order.
    ASSERT_TRUE(waitUntil(
        [&] { return processes->process()->name() == u"approve" && forms->formModel()->name() == u"entry"; }));
    // The whole list is compared, so a second request for the same definition would fail here.
    EXPECT_EQ(server.processes().requests(), QStringList{"vesk|/orders/|approve"});
    EXPECT_EQ(server.forms().requests(), QStringList{"vesk|/orders/|entry"});

    const auto process = processes->process();
    EXPECT_EQ(process->label(), QStringLiteral("Order approval"));
    EXPECT_EQ(process->handler().toString(), QStringLiteral("orders.approve"));
    EXPECT_EQ(process->task()->state(), QStringLiteral("-1"));
    // An assertion, because the item at index 1 is read next.
    ASSERT_EQ(process->activities()->length(), 3) << "read by the type's adapter";
    const auto check = process->activities()->getItemAt(1).as<os::ui::process::IActivity>();
    ASSERT_TRUE(check);
    EXPECT_EQ(check->label(), QStringLiteral("Credit check"));

    const auto model = forms->formModel();
    EXPECT_EQ(model->label(), QStringLiteral("Order entry"));
    EXPECT_EQ(model->type(), QStringLiteral("order"));
    ASSERT_TRUE(model->dataType());
    EXPECT_EQ(model->dataType()->className(), QStringLiteral("Order"));
}

TEST_F(ModuleServerTest, AnUnknownDefinitionLeavesTheCanvasAsItWas)
{
    tk::Stage stage(QSizeF(320, 480), 1);
    const auto canvas = rt::make<os::ui::process::ProcessView>();
    stage.root()->addChild(canvas);
    const auto processes = std::dynamic_pointer_cast<os::ui::process::ProcessController>(canvas->controller());
    // Kept to compare by identity: a new but empty process in its place would fail the case as
    // well.
    const auto before = processes->process();
    processes->setUri(Value(QStringLiteral("process:vesk/orders/missing")));
    tk::LayoutManager::getInstance().validateNow();
    // Two waits are needed. The first proves that the request reached the server, the second gives
    // the reply time to be handled. Without them the comparison would hold simply because nothing
    // had happened yet.
    ASSERT_TRUE(waitUntil([&] { return !server.processes().requests().isEmpty(); }));
    devservertest::settle();
    EXPECT_EQ(processes->process(), before) << "the reply holds no process";
}

// Takes two actions of one component through four states: signed out, then signed in as three
// users with different grants. The client objects stay the same throughout, so a change in outcome
// comes from who is signed in. The server's list of runs at the end confirms that refused calls
// did not run.
TEST_F(ModuleServerTest, ComponentActionsRunOnlyWhenTheServerGrantsThemToTheSignedInUser)
{
    const auto crm = rt::make<Component>();
    crm->setXML(uitest::xml(ComponentDestination::COMPONENT));
    const auto orders = crm->interfaces()->getItemAt(0).as<ComponentInterface>();
    const auto create = orders->actions()->getItemAt(0).as<ComponentAction>();
    const auto list = orders->actions()->getItemAt(1).as<ComponentAction>();
    // The actions are picked by position, so this pins the first one down before the rest relies
    // on it.
    ASSERT_EQ(create->id(), ComponentDestination::CREATE_ORDER);
    EXPECT_EQ(create->type(), Component::SQL);
    const Value order(rt::PlainObject::create({{"customer", QStringLiteral("Ann")}}));

    // The action can be invoked while signed out; the refusal arrives as the operation's fault.
    EXPECT_EQ(outcome(create->invoke(order)), rt::remoting::ErrorMessage::CLIENT_AUTHENTICATION) << "signed out";

    signIn("vesk", "demo");
    const IOperationPtr created = create->invoke(order);
    // Asserted before the result is read, since the checks below mean nothing after a fault.
    ASSERT_EQ(outcome(created), QString());
    // The reply echoes the call: the action's id, the user the server took it from, and the order
    // under "context".
    EXPECT_EQ(created->result().get(QStringLiteral("action")).toString(), ComponentDestination::CREATE_ORDER);
    EXPECT_EQ(created->result().get(QStringLiteral("user")).toString(), QStringLiteral("user:vesk/demo"));
    EXPECT_EQ(created->result().get(QStringLiteral("context")).get(QStringLiteral("customer")).toString(),
              QStringLiteral("Ann"));
    // The same action with XML instead of an object as its argument; the markup must come back
    // unchanged inside the reply's text.
    const IOperationPtr asXml = create->invoke(Value(uitest::xml(QStringLiteral("<order id=\"7\"/>"))));
    ASSERT_EQ(outcome(asXml), QString());
    EXPECT_TRUE(asXml->result().toString().contains(QStringLiteral("<order id=\"7\"/>")));

    // Each user runs what the server grants that user, whatever the client holds.
    const struct {
        const char* domain;
        const char* name;
        std::shared_ptr<ComponentAction> action;
        // The fault code expected, or an empty text where the server grants the action.
        const char* fault;
    } cases[] = {
        {"qiv", "demo", create, "Server.Authorization"},
        {"qiv", "demo", list, ""},
        {"vesk", "alice", list, "Server.Authorization"},
    };
    for (const auto& c : cases) {
        // The first pass ends the vesk/demo session from above, and each later pass ends the one
        // before it.
        signOut();
        signIn(c.domain, c.name);
        EXPECT_EQ(outcome(c.action->invoke(order)), QString::fromLatin1(c.fault))
            << c.domain << '/' << c.name << ' ' << c.action->uri().toStdString();
    }
    // Six calls were made and three ran: create twice for vesk/demo, with the object and with the
    // XML, and list once for qiv/demo. The signed-out call and the two refusals leave no entry.
    EXPECT_EQ(server.components().runs(),
              (QStringList{"user:vesk/demo sys:/erp/crm:orders.create", "user:vesk/demo sys:/erp/crm:orders.create",
                           "user:qiv/demo sys:/erp/crm:orders.list"}));
}

} // namespace
