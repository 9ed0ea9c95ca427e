// The app's start to the home screen's first frame against the development
// server in this process, on its sample content: the main class on a
// stage, its controller's boot and model request, the application model
// naming the home screen, the launch list, and the home screen laid out
// once. The anchor is the bare user-document call of the remoting client
// that the start-up also makes.

#include "RatioReporter.h"
#include "UserDocumentBench.h"
#include "devserver/DevServer.h"
#include "devserver/SecurityDestination.h"
#include "os/ui/mvc/Navigator.h"
#include "qiv/vesk/Vesk.h"
#include "qiv/vesk/VeskClasses.h"
#include "qiv/vesk/home/NewHomeView.h"
#include "rt/core/Singletons.h"
#include "rt/log/Log.h"
#include "rt/loop/Loop.h"
#include "rt/remoting/Operation.h"
#include "rt/remoting/RemoteObject.h"
#include "rt/remoting/Responder.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/system/ApplicationInfo.h"
#include "tk/ToolkitClasses.h"
#include "tk/display/StageRoot.h"
#include "tk/events/ComponentEvent.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Both benchmarks build their server from these options, so the start-up and its anchor run on the
// same content.
devserver::DevServerOptions sample()
{
    devserver::DevServerOptions options;
    options.fixtures = QStringLiteral(VESK_DEVSERVER_FIXTURES);
    options.staticRoot = QStringLiteral(VESK_DEVSERVER_FIXTURES "/static");
    return options;
}

void BM_StartToHomeFirstFrame(benchmark::State& state)
{
    // Started once, outside the timed loop, so bringing the server up is not part of any pass.
    devserver::DevServer server(sample());
    if (!server.start()) {
        state.SkipWithError("the server cannot listen");
        return;
    }
    for (auto _ : state) {
        // Each pass begins without the singletons of the pass before; otherwise a later pass would
        // find state that the first one had to build.
        rt::Singletons::resetAll();
        rt::ApplicationInfo::setUrl(QString());
        const auto stage = rt::make<tk::StageRoot>();
        stage->setStageSize(360, 640);
        const auto vesk = rt::make<qiv::vesk::Vesk>();
        // The address and the size are set before the child joins the stage, so whatever addChild
        // sets off already finds them.
        vesk->setServer(rt::Value(server.baseUrl()));
        vesk->setPercentWidth(100);
        vesk->setPercentHeight(100);
        stage->addChild(vesk);
        bool drawn = false;
        // Looks the screen up afresh on every call. A failed cast gives null, so it can be polled
        // while the navigator is not there yet or still shows another view.
        const auto home = [&]() -> std::shared_ptr<qiv::vesk::home::NewHomeView> {
            const auto root = std::dynamic_pointer_cast<os::ui::mvc::Navigator>(vesk->navigator());
            return root ? std::dynamic_pointer_cast<qiv::vesk::home::NewHomeView>(root->activeView()) : nullptr;
        };
        if (!bench::waitFor([&] { return home() != nullptr; })) {
            state.SkipWithError("no home screen");
            return;
        }
        home()->addEventListener(tk::ComponentEvent::UPDATE_COMPLETE,
                                 rt::Listener::function([&drawn](const rt::EventPtr&) { drawn = true; }));
        // The first layout may already be over when the listener is added, and then its event
        // never reaches it; initialized() covers that case.
        if (!bench::waitFor([&] { return drawn || home()->initialized(); })) {
            state.SkipWithError("the home screen was never laid out");
            return;
        }
        stage->removeChild(vesk);
    }
    // Clears what the last pass left behind, so the benchmark that runs next does not start with
    // it.
    rt::Singletons::resetAll();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StartToHomeFirstFrame)->Unit(benchmark::kMillisecond);

void BM_BareUserDocumentCall(benchmark::State& state)
{
    bench::bareUserDocumentCall(state, sample());
}
BENCHMARK(BM_BareUserDocumentCall)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Logging is off so that writing messages does not count in the timings.
    rt::Log::setLevel(rt::LogLevel::Off);
    // Application storage goes to a temporary directory, which is set before any benchmark runs
    // and is deleted when main returns.
    QTemporaryDir storage;
    rt::ApplicationStorage::setDirectory(storage.path());
    tk::registerToolkitClasses();
    qiv::vesk::registerVeskClasses();
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("start to the home screen's first frame / bare user-document call",
                            "BM_StartToHomeFirstFrame", "BM_BareUserDocumentCall");
    });
}
