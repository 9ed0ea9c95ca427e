// Every screen change goes through the view manager: 1,000 opens and closes
// of a framework view into a framework navigator (an entry per open, the
// open action through the sign-in gate, the close event and the pop), and
// 1,000 into a plain container (the view made, the open action, "open" and
// "openView", then "close" and "closeView"). The anchor does the same with the
// toolkit alone: the same views made, added to a group and removed from it.
// The program ends with the ratios.

#include "RatioReporter.h"
#include "os/ui/UiClasses.h"
#include "os/ui/mvc/Navigator.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/view/View.h"
#include "rt/log/Log.h"
#include "tk/containers/Group.h"
#include "tk/core/LayoutManager.h"

#include <benchmark/benchmark.h>

namespace {

using os::ui::mvc::Navigator;
using os::ui::mvc::ViewManager;
using os::ui::mvc::view::View;

constexpr int ROUNDS = 1000;

void setUp()
{
    os::ui::registerUiClasses();
    rt::Log::setLevel(rt::LogLevel::Error);
}

void settle()
{
    tk::LayoutManager::getInstance().validateNow();
}

void BM_OpenCloseOnNavigator(benchmark::State& state)
{
    setUp();
    const auto manager = ViewManager::getInstance();
    const auto navigator = rt::make<Navigator>();
    for (auto _ : state) {
        for (int i = 0; i < ROUNDS; ++i) {
            const auto view = rt::make<View>();
            manager->open(rt::toValue(view), rt::toValue(navigator));
            settle();
            manager->close(rt::toValue(view));
            settle();
        }
    }
}
BENCHMARK(BM_OpenCloseOnNavigator)->Unit(benchmark::kMillisecond);

void BM_GroupOnly(benchmark::State& state)
{
    setUp();
    const auto group = rt::make<tk::Group>();
    for (auto _ : state) {
        for (int i = 0; i < ROUNDS; ++i) {
            const auto view = rt::make<View>();
            group->addElement(view);
            settle();
            group->removeElement(view);
            settle();
        }
    }
}
BENCHMARK(BM_GroupOnly)->Unit(benchmark::kMillisecond);

void BM_OpenCloseOnContainer(benchmark::State& state)
{
    setUp();
    const auto manager = ViewManager::getInstance();
    const auto group = rt::make<tk::Group>();
    for (auto _ : state) {
        for (int i = 0; i < ROUNDS; ++i) {
            const auto view = rt::make<View>();
            manager->open(rt::toValue(view), rt::toValue(group));
            settle();
            manager->close(rt::toValue(view));
            settle();
        }
    }
}
BENCHMARK(BM_OpenCloseOnContainer)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("open/close on a navigator / group add/remove", "BM_OpenCloseOnNavigator", "BM_GroupOnly");
        reporter.printRatio("open/close on a container / group add/remove", "BM_OpenCloseOnContainer", "BM_GroupOnly");
    });
}
