// Start-up to "complete" against the development server in this process: a
// new user-interface application controller with a preset server runs its
// application and context phases, asks for the application model and applies
// the reply (the server's sample user document) to its metamodels and a new
// principal. The anchor is the same getUserXML call sent by a bare remote
// object of the remoting client.

#include "RatioReporter.h"
#include "UserDocumentBench.h"
#include "devserver/DevServer.h"
#include "devserver/SecurityDestination.h"
#include "os/ui/UiClasses.h"
#include "os/ui/mvc/UiApplicationController.h"
#include "rt/core/Singletons.h"
#include "rt/log/Log.h"
#include "rt/remoting/Operation.h"
#include "rt/remoting/RemoteObject.h"
#include "rt/remoting/RemotingClasses.h"
#include "rt/remoting/Responder.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/system/ApplicationInfo.h"
#include "rt/system/Capabilities.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_StartUpToComplete(benchmark::State& state)
{
    devserver::DevServer server;
    if (!server.start()) {
        state.SkipWithError("the server cannot listen");
        return;
    }
    for (auto _ : state) {
        rt::Singletons::resetAll();
        rt::ApplicationInfo::setUrl(QString());
        const auto app = rt::make<os::ui::mvc::UiApplicationController>();
        app->setProfile(QStringLiteral("web"));
        app->setName(QStringLiteral("vesk"));
        app->setServer(rt::Value(server.baseUrl()));
        bool complete = false;
        app->addEventListener(os::ui::mvc::ApplicationController::COMPLETE,
                              rt::Listener::function([&complete](const rt::EventPtr&) { complete = true; }));
        app->completeApplication();
        app->completeApplicationContext();
        bench::waitFor([&complete] { return complete; });
        if (!app->user()) {
            state.SkipWithError("no principal");
            return;
        }
    }
    rt::Singletons::resetAll();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StartUpToComplete)->Unit(benchmark::kMicrosecond);

void BM_BareUserDocumentCall(benchmark::State& state)
{
    bench::bareUserDocumentCall(state);
}
BENCHMARK(BM_BareUserDocumentCall)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    rt::Log::setLevel(rt::LogLevel::Off);
    QTemporaryDir storage;
    rt::ApplicationStorage::setDirectory(storage.path());
    // A browser plug-in: the kernel's own network manager serves.
    rt::Capabilities::Record web = *rt::Capabilities::forOs(QStringLiteral("windows"));
    web.playerType = QStringLiteral("PlugIn");
    const rt::Capabilities::Override platform(web);
    os::ui::registerUiClasses();
    rt::remoting::registerRemotingClasses();
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("start-up to complete / bare user-document call", "BM_StartUpToComplete",
                            "BM_BareUserDocumentCall");
    });
}
