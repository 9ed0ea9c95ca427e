// Services against the development server, both in this process on one
// event loop; the destinations are registered here.

#include "RpcTestSupport.h"
#include "devserver/DevServer.h"
#include "devserver/EventLoopWait.h"
#include "devserver/ServiceException.h"
#include "os/kernel/core/Core.h"
#include "os/kernel/lang/Variant.h"
#include "os/ui/rpc/remoting/RemoteServiceFactory.h"
#include "rt/core/Array.h"
#include "rt/remoting/ClientIdentity.h"
#include "rt/remoting/Fault.h"
#include "rt/remoting/RemoteObject.h"

namespace {

using namespace rpctest;
using devserver::Session;
using devservertest::waitUntil;
using os::ui::rpc::remoting::RemoteServiceFactory;

// Starts a server for each case and makes it the application's server. `echoes` counts the
// requests that reached the echo method, which lets a case tell sent requests from answers heard.
struct RemoteServiceTest : RpcTest {
    devserver::DevServer server;
    int echoes = 0;

    void SetUp() override
    {
        // Has to come first: setServer below goes through the application model that the base
        // SetUp makes.
        RpcTest::SetUp();
        auto& destinations = server.destinations();
        destinations.add(QStringLiteral("echoServiceRO"), QStringLiteral("echo"),
                         [this](const rt::ValueList& args, Session&) {
                             // Counts before it answers. The first argument goes back as it came,
                             // and a call without arguments is answered with null.
                             ++echoes;
                             return args.empty() ? Value::null() : args.front();
                         });
        destinations.add(
            QStringLiteral("echoServiceRO"), QStringLiteral("fail"), [](const rt::ValueList&, Session&) -> Value {
                // The text given here is what the last case expects to find as the fault string on
                // the client's side.
                throw devserver::ServiceException(QStringLiteral("Server.Processing"), QString::fromUtf8("服务不可用"));
            });
        QString error;
        ASSERT_TRUE(server.start(&error)) << error.toStdString();
        // The address is read only after the start has succeeded; the assertion above ends SetUp
        // otherwise.
        setServer(Value(server.baseUrl()));
    }

    // Null if the manager holds a factory of another class.
    static std::shared_ptr<RemoteServiceFactory> factory()
    {
        return std::dynamic_pointer_cast<RemoteServiceFactory>(ServiceManager::getInstance()->remoteServiceFactory());
    }
    // The operation once it has answered.
    static IOperationPtr answered(const IOperationPtr& op)
    {
        // Runs the event loop until a result or a fault has come. An operation that has already
        // answered replays it to the new listener, so the wait then ends at once. The listeners
        // must come off again, because they write to `done`, which is gone after the return. If
        // the wait runs out, the failure is recorded and the operation is still returned.
        bool done = false;
        const auto mark = rt::Listener::function([&done](const rt::EventPtr&) { done = true; });
        op->addOperationListener(mark, mark);
        EXPECT_TRUE(waitUntil([&done] { return done; }));
        op->removeOperationListener(mark, mark);
        return op;
    }
};

TEST_F(RemoteServiceTest, TheDestinationIsTheNamePlusTheSuffixUnlessItEndsSo)
{
    // The suffix is compared with its case: "securityServicero" does not end in "RO" and becomes
    // "securityServiceroRO". An empty suffix adds nothing.
    const struct {
        const char* name;
        const char* suffix;
        const char* destination;
    } cases[] = {
        {"securityService", "RO", "securityServiceRO"},
        {"homePageClientServiceRO", "RO", "homePageClientServiceRO"},
        {"securityService", "", "securityService"},
        {"securityServicero", "RO", "securityServiceroRO"},
    };
    for (const auto& c : cases) {
        RemoteServiceFactory f;
        f.setSuffix(QString::fromLatin1(c.suffix));
        EXPECT_EQ(f.getDestination(rt::make<Service>(c.name)), c.destination);
    }
}

// The key is endpoint + "#" + channel id: services of one endpoint, and the
// factory's own channel set, share one; another server entry gets its own.
TEST_F(RemoteServiceTest, ServicesOfOneEndpointShareOneChannelSet)
{
    // "backup" has another address and so another endpoint, while "same" repeats the application's
    // own address under a name. Sharing must follow the endpoint, not the entry's name. No request
    // is sent here.
    addServerEntry(QStringLiteral("backup"), QStringLiteral("http://127.0.0.1:1"));
    addServerEntry(QStringLiteral("same"), server.baseUrl());
    const auto remoteOf = [](const QString& name) {
        return rt::make<Service>(name)->remote().as<rt::remoting::RemoteObject>();
    };
    const auto a = remoteOf(QStringLiteral("echoService"));
    const auto b = remoteOf(QStringLiteral("securityService"));
    const auto named = remoteOf(QStringLiteral("same:echoService"));
    const auto other = remoteOf(QStringLiteral("backup:echoService"));
    const auto missing = remoteOf(QStringLiteral("nowhere:echoService"));
    ASSERT_TRUE(a && b && other);
    EXPECT_EQ(a->destination(), "echoServiceRO");
    EXPECT_EQ(a->endpoint(), server.endpoint());
    EXPECT_EQ(a->channelSet(), b->channelSet());
    EXPECT_EQ(a->channelSet(), named->channelSet());
    EXPECT_EQ(a->channelSet(), missing->channelSet()) << "an unknown entry falls back to the application's server";
    EXPECT_EQ(a->channelSet(), factory()->serviceChannelSet());
    EXPECT_NE(a->channelSet(), other->channelSet());
    // The endpoint is the entry's address with the path /messagebroker/amf put behind it.
    EXPECT_EQ(other->endpoint(), "http://127.0.0.1:1/messagebroker/amf");
    EXPECT_EQ(factory()->getChannelSet(QString(), QStringLiteral("/messagebroker/amf")), a->channelSet())
        << "a relative endpoint is the application's server's";
}

TEST_F(RemoteServiceTest, AServerGivenAsAVariantWithAPlaceholderUsesItsCurrentValue)
{
    const auto context = os::kernel::core::Core::context();
    // The placeholder ${host} is looked up by this name in the kernel's context, so the variant
    // has to yield the server's address when the endpoint is asked for.
    context->writeProperty(QStringLiteral("host"), Value(server.baseUrl()));
    auto variant = rt::make<os::kernel::lang::Variant>();
    variant->setValue(Value(QStringLiteral("${host}")));
    const auto s = rt::make<Service>(QStringLiteral("echoService"));
    s->setServer(Value(variant));
    EXPECT_EQ(factory()->getEndpoint(s), server.endpoint());
}

TEST_F(RemoteServiceTest, EachExecutionSendsItsOwnRequestAndClearsTheClientId)
{
    const auto s = rt::make<Service>(QStringLiteral("echoService"));
    int results = 0;
    s->addResultListener(rt::Listener::function([&results](const rt::EventPtr&) { ++results; }));
    answered(s->invoke(QStringLiteral("echo"), {Value(1)}));
    // An id left from earlier must be gone as soon as invoke returns. It is checked before the
    // answer is awaited, so the clearing belongs to the sending and not to the reply.
    rt::remoting::ClientIdentity::getInstance()->setId(QStringLiteral("stale"));
    const IOperationPtr op = s->invoke(QStringLiteral("echo"), {Value(2)});
    EXPECT_TRUE(rt::remoting::ClientIdentity::getInstance()->id().isEmpty());
    answered(op);
    EXPECT_EQ(op->result().toInt(), 2);
    // Running the same operation again sends a new request. It still holds the answer 2, which
    // answered() would take as done at once, so the wait is on the service's count: two invokes
    // and this execute make 3 results and 3 echoes.
    op->execute();
    EXPECT_TRUE(waitUntil([&results] { return results == 3; }));
    EXPECT_EQ(echoes, 3);
}

// A remote 0, false or "" is an answer of its own.
TEST_F(RemoteServiceTest, AFalsyRemoteAnswerArrivesAsThatValue)
{
    const auto s = rt::make<Service>(QStringLiteral("echoService"));
    for (const Value& sent : {Value(0), Value(false), Value(""), Value::null()}) {
        const IOperationPtr op = answered(s->invoke(QStringLiteral("echo"), {sent}));
        // Numbers may also match by value, so a 0 passes if it comes back as a number of another
        // kind. The checks below still keep null, false, "" and 0 apart.
        EXPECT_TRUE(op->result().strictEquals(sent) || (sent.isNumber() && op->result().toNumber() == 0))
            << sent.toString().toStdString() << " came as " << op->result().toString().toStdString();
        EXPECT_EQ(op->result().isNull(), sent.isNull());
        EXPECT_EQ(op->result().toString(), sent.toString());
    }
}

TEST_F(RemoteServiceTest, ARemoteFaultReachesTheControllerFirst)
{
    const auto s = rt::make<Service>(QStringLiteral("echoService"));
    controller->addEventListener(ServiceEvent::FAULT, recorder("controller"));
    s->addFaultListener(recorder("service"));
    const IOperationPtr op = s->invoke(QStringLiteral("fail"));
    // Added after invoke but in time: the answer can only arrive once answered() runs the event
    // loop.
    op->addFaultListener(recorder("operation"));
    answered(op);
    EXPECT_EQ(heard, QStringList({"controller:fault", "service:fault", "operation:fault"}));
    const auto fault = op->fault().as<rt::remoting::Fault>();
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->faultString(), QString::fromUtf8("服务不可用"));
}

} // namespace
