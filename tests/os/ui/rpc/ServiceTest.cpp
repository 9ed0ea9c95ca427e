/*
 * Follows a call through Service: how the name is split, whether the call is answered by a local
 * object or by a remote operation, and who hears the answer. Cases about the local path first
 * switch to a device without a server; cases about relaying put a plain operation on the service's
 * preset list and answer it by hand. The recorder from the base fixture writes "who:type" into one
 * list, so the order of the entries is the order of delivery.
 */
#include "RpcTestSupport.h"
#include "os/ui/rpc/local/LocalOperation.h"
#include "os/ui/rpc/remoting/RemoteOperation.h"
#include "rt/core/Array.h"
#include "rt/remoting/Fault.h"

namespace {

using namespace rpctest;
using os::ui::rpc::local::LocalOperation;
using os::ui::rpc::remoting::RemoteOperation;

struct ServiceTest : RpcTest {
    std::shared_ptr<Service> service(const QString& name = QStringLiteral("testService"))
    {
        return rt::make<Service>(name);
    }
    // A device with no server: every call the local object answers is local.
    void offlineDevice()
    {
        // The profile alone is not enough, since a device with both a server and a network goes
        // remote; without a server the network setting no longer matters.
        setProfile(os::kernel::core::Core::MOBILE);
        setServer(Value::null());
    }
};

TEST_F(ServiceTest, TheNameSplitsAtTheFirstColonIntoServerAndName)
{
    // Only the first colon splits, so "a:b:c" gives server "a" and name "b:c". A name without a
    // colon has a null server, while ":x" has an empty one, and the strict comparison keeps these
    // two apart.
    const struct {
        const char* given;
        Value server;
        const char* name;
    } cases[] = {
        {"homePageClientServiceRO", Value::null(), "homePageClientServiceRO"},
        {"backup:reportService", Value("backup"), "reportService"},
        {"a:b:c", Value("a"), "b:c"},
        {":x", Value(""), "x"},
    };
    for (const auto& c : cases) {
        const auto s = service(c.given);
        EXPECT_TRUE(s->server().strictEquals(c.server)) << c.given;
        EXPECT_EQ(s->name(), c.name) << c.given;
    }
}

// Local only on a device profile, with no server or no network, for a method
// the local object has; the local object is made only when it is asked.
TEST_F(ServiceTest, CheckLocalNeedsADeviceNoServerOrNetworkAndTheMethod)
{
    // An empty network string stands for no network. "mobile" with a server is local while the
    // network is "" and remote once it is "any"; "web" stays remote in each combination tried.
    const struct {
        const char* profile;
        bool server;
        const char* network;
        const char* method;
        bool local;
    } cases[] = {
        {"web", false, "", "getText", false},      {"web", true, "", "getText", false},
        {"web", false, "any", "getText", false},   {"mobile", false, "any", "getText", true},
        {"mobile", false, "", "getText", true},    {"mobile", true, "", "getText", true},
        {"mobile", true, "any", "getText", false}, {"mobile", false, "", "missing", false},
        {"desktop", true, "", "fail", true},       {"pad", true, "any", "getText", false},
    };
    for (const auto& c : cases) {
        setProfile(QString::fromLatin1(c.profile));
        setServer(c.server ? Value("http://127.0.0.1:1") : Value::null());
        setNetwork(Value(QString::fromLatin1(c.network)));
        // A new service for each row, made after profile, server and network are set, so no
        // earlier choice is carried along.
        const auto s = service();
        EXPECT_EQ(s->checkLocal(c.method), c.local)
            << c.profile << " server " << c.server << " network '" << c.network << "' " << c.method;
        // The object can be had even in rows where the call would go remote: checkLocal decides
        // about the call, not about whether the object exists.
        ASSERT_TRUE(s->local().as<TestServiceObject>());
        EXPECT_EQ(s->local().as<TestServiceObject>()->service(), s) << "an aware object gets its service";
    }
    setProfile(QStringLiteral("mobile"));
    setServer(Value::null());
    EXPECT_FALSE(service(QStringLiteral("otherService"))->checkLocal(QStringLiteral("getText"))) << "no local object";
}

TEST_F(ServiceTest, ALocalAnswerReachesTheServiceAndALateOperationListener)
{
    offlineDevice();
    const auto s = service();
    s->addResultListener(recorder("service"));
    const IOperationPtr op = s->invoke(QStringLiteral("getText"), {Value(QString::fromUtf8("首页"))});
    // Shows that the local path was taken: an operation of another class would mean that the call
    // went elsewhere.
    ASSERT_TRUE(std::dynamic_pointer_cast<LocalOperation>(op));
    EXPECT_EQ(heard, QStringList({"service:result"})) << "answered within invoke";
    Value late;
    // Added after the answer, so `late` is filled by the replay alone.
    op->addResultListener(rt::Listener::function(
        [&late](const rt::EventPtr& e) { late = std::static_pointer_cast<ServiceEvent>(e)->result(); }));
    EXPECT_EQ(late.toString(), QString::fromUtf8("cached 首页"));
}

TEST_F(ServiceTest, AThrowOrAMissingMethodIsAFaultWithTheErrorsNumber)
{
    offlineDevice();
    const auto s = service();
    const struct {
        const char* method;
        const char* code;
    } cases[] = {{"fail", "2030"}, {"missing", "1006"}};
    for (const auto& c : cases) {
        IOperationPtr op;
        // The error thrown by the local method must not leave invokeLocal; it has to end up in the
        // returned operation's fault.
        EXPECT_NO_THROW(op = s->invokeLocal(QString::fromLatin1(c.method)));
        const auto fault = op->fault().as<rt::remoting::Fault>();
        ASSERT_TRUE(fault) << c.method;
        EXPECT_EQ(fault->faultCode(), c.code);
    }
    EXPECT_EQ(s->invokeLocal(QStringLiteral("fail"))->fault().as<rt::remoting::Fault>()->faultString(), "no cache");
    // The two failures differ in code: a missing method on an existing object gives 1006, no
    // object at all gives 1009.
    const auto nothing = service(QStringLiteral("otherService"))->invokeLocal(QStringLiteral("getText"));
    EXPECT_EQ(nothing->fault().as<rt::remoting::Fault>()->faultCode(), "1009") << "no local object";
}

// The application controller hears a fault first, then the service, then a
// listener the caller adds to the operation after invoke.
TEST_F(ServiceTest, AFaultGoesToTheControllerThenTheServiceThenTheOperation)
{
    offlineDevice();
    const auto s = service();
    controller->addEventListener(ServiceEvent::FAULT, recorder("controller"));
    s->addFaultListener(recorder("service"));
    const auto op = std::dynamic_pointer_cast<Operation>(rt::make<Operation>(s, QStringLiteral("pushed")));
    // The preset makes invoke run this very operation. A plain Operation sends nothing, so the
    // fault comes exactly when the case dispatches it, after the caller's listener is on.
    s->setOperations({op});
    s->invoke(QStringLiteral("pushed"))->addFaultListener(recorder("operation"));
    op->dispatchFault(Value("down"));
    EXPECT_EQ(heard, QStringList({"controller:fault", "service:fault", "operation:fault"}));

    heard.clear();
    // "fail" is not on the preset list, so it goes to the local object and has faulted before
    // invoke returns. The operation's listener is then called by replay, and the order stays the
    // same.
    s->invoke(QStringLiteral("fail"))->addFaultListener(recorder("operation"));
    EXPECT_EQ(heard, QStringList({"controller:fault", "service:fault", "operation:fault"})) << "a local fault";
    // The operation was made with the service and the service holds it in this list; emptying the
    // list ends the service's hold.
    s->setOperations({});
}

TEST_F(ServiceTest, ThePresetListsLastMatchRunsWithItsOwnArguments)
{
    const auto s = service();
    // Two presets share the name "get" with different arguments, so the result shows both which
    // one was picked and whose arguments it kept. The "ignored" passed to invoke must not replace
    // "last".
    const auto first = rt::make<Operation>(s, QStringLiteral("get"), Value(rt::Array::create({Value("first")})));
    const auto last = rt::make<Operation>(s, QStringLiteral("get"), Value(rt::Array::create({Value("last")})));
    s->setOperations({first, rt::make<Operation>(s, QStringLiteral("other")), last});
    const IOperationPtr ran = s->invoke(QStringLiteral("get"), {Value("ignored")});
    EXPECT_EQ(ran, last);
    EXPECT_EQ(last->arguments().front().toString(), "last");
    // Without a preset each call has an operation of its own.
    s->setOperations({});
    EXPECT_NE(s->createOperation(QStringLiteral("get")), s->createOperation(QStringLiteral("get")));
    // The profile is still the web one from SetUp, so without a preset the service makes a remote
    // operation.
    EXPECT_TRUE(std::dynamic_pointer_cast<RemoteOperation>(s->createOperation(QStringLiteral("get")))) << "web";
}

TEST_F(ServiceTest, ATimeoutIsRelayedAndACancelIsNot)
{
    const auto s = service();
    s->addEventListener(ServiceEvent::TIMEOUT, recorder("service"));
    s->addEventListener(ServiceEvent::CANCEL, recorder("service"));
    const auto op = rt::make<Operation>(s, QStringLiteral("slow"));
    s->setOperations({op});
    // Running the preset ties it to the service's relaying; the time-out and the cancel are then
    // dispatched by hand on the same operation.
    s->invoke(QStringLiteral("slow"));
    op->dispatchTimeout();
    op->cancel();
    // One entry from two events: the cancel reached the operation but not the service's listeners.
    EXPECT_EQ(heard, QStringList({"service:timeout"}));
    s->setOperations({});
}

// A local method may answer with an operation: its answer is passed on,
// and taken, so that a listener added later reads it too.
TEST_F(ServiceTest, ALocalMethodReturningAnOperationAnswersWithIt)
{
    offlineDevice();
    const auto s = service();
    // The inner operation has no service of its own, so what it answers can reach the caller only
    // through the outer one.
    const auto inner = rt::make<Operation>(nullptr, QStringLiteral("getUserXML"));
    TestServiceObject::pending = inner;
    const IOperationPtr outer = s->invoke(QStringLiteral("later"));
    outer->addResultListener(rt::Listener::function([&](const rt::EventPtr& e) {
        heard << std::static_pointer_cast<ServiceEvent>(e)->result().toString();
        // The event is passed on as it is: it still names the inner operation, although it is
        // heard on the outer one.
        EXPECT_EQ(std::static_pointer_cast<ServiceEvent>(e)->operation(), inner) << "unchanged";
    }));
    // The method has returned, but an operation as return value is not itself the answer, so
    // nothing may be heard yet.
    EXPECT_TRUE(heard.isEmpty());
    inner->dispatchResult(Value("<user/>"));
    EXPECT_EQ(heard, QStringList({"<user/>"}));
    Value late;
    outer->addResultListener(rt::Listener::function(
        [&late](const rt::EventPtr& e) { late = std::static_pointer_cast<ServiceEvent>(e)->result(); }));
    EXPECT_EQ(late.toString(), "<user/>");

    // An inner operation that has answered already passes it on at once.
    TestServiceObject::pending = inner;
    EXPECT_EQ(s->invoke(QStringLiteral("later"))->result().toString(), "<user/>");
}

} // namespace
