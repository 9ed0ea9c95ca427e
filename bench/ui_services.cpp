// Calls through a Service. Local: 100,000 invoke/result pairs on a device
// profile without a server, answered by a local service object within
// invoke, against the floor of the same number of kernel asynchronous
// commands answered and heard by one listener each. Remote: calls per second
// through Service over loopback to the development server in this process,
// against the same call sent by a bare remote object of the remoting client.

#include "RatioReporter.h"
#include "devserver/DevServer.h"
#include "os/kernel/command/AsyncCommand.h"
#include "os/kernel/core/Core.h"
#include "os/kernel/event/CommandEvent.h"
#include "os/kernel/lang/Factory.h"
#include "os/ui/UiClasses.h"
#include "os/ui/application/ApplicationModel.h"
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/rpc/Service.h"
#include "os/ui/rpc/ServiceManager.h"
#include "os/ui/rpc/local/LocalServiceFactory.h"
#include "os/ui/rpc/local/LocalServiceObject.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/core/Singletons.h"
#include "rt/log/Log.h"
#include "rt/remoting/Operation.h"
#include "rt/remoting/RemoteObject.h"
#include "rt/remoting/RemotingClasses.h"
#include "rt/remoting/Responder.h"
#include "rt/system/ApplicationInfo.h"
#include "rt/system/Capabilities.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// Measures the cost of calling through a Service against a cheaper way to do the same work, once
// locally and once over loopback. The local cases add up numeric answers heard by a shared
// listener, while the remote ones send one call at a time and run the event loop until its answer
// arrives. Application sets up the singletons and model that a Service case needs and clears them
// again, and BenchServer supplies the echo destination. The main function must fix the platform
// and register the classes before any case runs.
constexpr int PAIRS = 100000;
// The server registers this destination and the bare remote object calls it. The Service cases are
// made with the shorter "benchService", which is also the key of the local factory's type map.
const QString SERVICE = QStringLiteral("benchServiceRO");

class BenchServiceObject : public os::ui::rpc::local::LocalServiceObject {
    RT_OBJECT
public:
    int getCount(int n) { return n + 1; }
};

// The class name given here must stay equal to the string in Application's type map, and
// "getCount" equal to the name passed to invoke, since both are plain text that the compiler
// cannot match up.
RT_DEFINE_CLASS(BenchServiceObject, "bench.services::BenchServiceObject", b)
{
    b.base<os::ui::rpc::local::LocalServiceObject>().method("getCount", &BenchServiceObject::getCount);
}

// The application controller with a model whose profile and server the cases set.
struct Application {
    // The members are already built when this body runs, so the controller holds the model before
    // its profile and server are set.
    Application(const QString& profile, const QString& server)
    {
        rt::ApplicationInfo::setUrl(QString());
        model->setProfile(profile);
        // An empty server string is stored as null, which is how the local case asks for a profile
        // without a server.
        model->applicationMetamodel()->setServer(server.isEmpty() ? rt::Value::null() : rt::Value(server));
        auto factory = rt::make<os::kernel::lang::Factory>();
        factory->setTypes(rt::Value(rt::PlainObject::create(
            {{QStringLiteral("benchService"), rt::Value("bench.services::BenchServiceObject")}})));
        // The service manager is reached through getInstance and the destructor resets the
        // singletons, so each Application has to install its factory again.
        std::dynamic_pointer_cast<os::ui::rpc::local::LocalServiceFactory>(
            os::ui::rpc::ServiceManager::getInstance()->localServiceFactory())
            ->setServiceObjectFactory(factory);
    }
    // The body of a destructor runs before the members are destroyed, so the singletons are reset
    // while the controller and the model still exist.
    ~Application() { rt::Singletons::resetAll(); }

    // Must stay declared before the controller, whose initializer reads it.
    std::shared_ptr<os::ui::application::ApplicationModel> model = rt::make<os::ui::application::ApplicationModel>();
    std::shared_ptr<os::ui::mvc::ApplicationController> controller =
        rt::make<os::ui::mvc::ApplicationController>(rt::Value::null(), rt::toValue(model));
};

void BM_LocalInvokeResultPairs(benchmark::State& state)
{
    Application app(os::kernel::core::Core::MOBILE, QString());
    const auto service = rt::make<os::ui::rpc::Service>(QStringLiteral("benchService"));
    double sum = 0;
    const auto listener = rt::Listener::function([&sum](const rt::EventPtr& e) {
        sum += std::static_pointer_cast<os::kernel::event::CommandEvent>(e)->result().toNumber();
    });
    // The listener is added after invoke has returned, so it hears an answer that has already been
    // given. One pass adds 1 + 2 + ... + 100,000 = 5,000,050,000, beyond a 32-bit int but exact in
    // a double.
    for (auto _ : state) {
        for (int i = 0; i < PAIRS; ++i)
            service->invoke(QStringLiteral("getCount"), {rt::Value(i)})->addResultListener(listener);
    }
    // Each answer is at least 1, so a sum of zero means that no answer was heard.
    if (sum == 0)
        state.SkipWithError("no local answer");
    state.SetItemsProcessed(state.iterations() * PAIRS);
}
BENCHMARK(BM_LocalInvokeResultPairs)->Unit(benchmark::kMillisecond);

// The floor: the kernel's asynchronous command, answered, then heard by a late listener.
void BM_LocalPairsOfBareAsyncCommands(benchmark::State& state)
{
    double sum = 0;
    const auto listener = rt::Listener::function([&sum](const rt::EventPtr& e) {
        sum += std::static_pointer_cast<os::kernel::event::CommandEvent>(e)->result().toNumber();
    });
    for (auto _ : state) {
        for (int i = 0; i < PAIRS; ++i) {
            const auto command = rt::make<os::kernel::command::AsyncCommand>(QStringLiteral("getCount"));
            // Sends i + 1, the value getCount returns for i, so both local cases add up the same
            // numbers.
            command->dispatchResult(rt::Value(i + 1));
            command->addResultListener(listener);
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * PAIRS);
}
BENCHMARK(BM_LocalPairsOfBareAsyncCommands)->Unit(benchmark::kMillisecond);

struct BenchServer {
    BenchServer()
    {
        // The destination is added before the server starts. It returns its first argument, so a
        // call with 42 is answered with 42, and a call without arguments with null.
        server.destinations().add(SERVICE, QStringLiteral("echo"), [](const rt::ValueList& args, devserver::Session&) {
            return args.empty() ? rt::Value::null() : args.front();
        });
        listening = server.start();
    }
    devserver::DevServer server;
    bool listening = false;
};

// The flag is taken by reference because a callback run inside processEvents changes it; a copy
// would never turn true. Waiting for more events lets the thread sleep instead of spinning. The
// loop ends only when the flag is set, so callers set it on a fault as well as on a result.
void waitFor(const bool& answered)
{
    while (!answered)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_RemoteCallsThroughService(benchmark::State& state)
{
    BenchServer bench;
    if (!bench.listening) {
        state.SkipWithError("the server cannot listen");
        return;
    }
    // Declared after the server, so it is destroyed first and the singletons are reset while the
    // server still exists.
    Application app(os::kernel::core::Core::WEB, bench.server.baseUrl());
    const auto service = rt::make<os::ui::rpc::Service>(QStringLiteral("benchService"));
    bool answered = false;
    const auto mark = rt::Listener::function([&answered](const rt::EventPtr&) { answered = true; });
    const auto call = [&] {
        // Cleared before the call is sent: a flag left true by the previous call would end the
        // wait at once.
        answered = false;
        service->invoke(QStringLiteral("echo"), {rt::Value(42)})->addOperationListener(mark, mark);
        waitFor(answered);
    };
    call(); // connects
    for (auto _ : state)
        call();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RemoteCallsThroughService)->Unit(benchmark::kMicrosecond);

void BM_RemoteCallsOfABareRemoteObject(benchmark::State& state)
{
    BenchServer bench;
    if (!bench.listening) {
        state.SkipWithError("the server cannot listen");
        return;
    }
    auto remote = rt::remoting::RemoteObject::create(SERVICE);
    remote->setEndpoint(bench.server.endpoint());
    const auto op = remote->getOperation(QStringLiteral("echo"));
    bool answered = false;
    const auto call = [&] {
        answered = false;
        // One callback serves as both result and fault handler, as mark does in the Service case.
        const auto done = [&answered](const rt::Value&) { answered = true; };
        op->send({rt::Value(42)})->addResponder(rt::remoting::Responder::create(done, done));
        waitFor(answered);
    };
    // An untimed first call, so that both remote cases start timing with one round trip behind
    // them.
    call();
    for (auto _ : state)
        call();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RemoteCallsOfABareRemoteObject)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    rt::Log::setLevel(rt::LogLevel::Off);
    // A browser plug-in: the kernel's own network manager serves.
    rt::Capabilities::Record web = *rt::Capabilities::forOs(QStringLiteral("windows"));
    web.playerType = QStringLiteral("PlugIn");
    // A named local, so it lives until main returns and covers the whole run.
    const rt::Capabilities::Override platform(web);
    os::ui::registerUiClasses();
    rt::remoting::registerRemotingClasses();
    // The local factory is given this class only by its name, so it is registered before the cases
    // run.
    rt::registerClasses<BenchServiceObject>();
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("local invoke/result pairs / bare asynchronous commands", "BM_LocalInvokeResultPairs",
                            "BM_LocalPairsOfBareAsyncCommands");
        reporter.printRatio("remote call through Service / bare remote object", "BM_RemoteCallsThroughService",
                            "BM_RemoteCallsOfABareRemoteObject");
    });
}
