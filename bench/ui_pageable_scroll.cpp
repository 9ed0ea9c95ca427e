// Scroll-position assignments as a drag or fling makes them, many a second:
// 100,000 assignments through the paging list's layout, each reported as
// "verticalScrollPositionChanged", dispatched again on the list and
// compared with the end of the content by the list's handler. The anchor is
// a toolkit list on a plain vertical layout, same items, same positions, in
// the same run; the ratio is the cost of the reporting and the handler.

#include "RatioReporter.h"
#include "os/ui/UiClasses.h"
#include "os/ui/control/PageableList.h"
#include "os/ui/control/ScrollerAwareVerticalLayout.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Array.h"
#include "rt/log/Log.h"
#include "tk/ToolkitClasses.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/lists/List.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int ASSIGNMENTS = 100000;
constexpr int ITEMS = 100;

struct Screen {
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    Screen(const std::shared_ptr<tk::List>& list, const tk::LayoutBasePtr& layout) : layout(layout)
    {
        stage->setStageSize(360, 640);
        const auto items = rt::Array::create();
        for (int i = 0; i < ITEMS; ++i)
            items->push(rt::Value(QStringLiteral("row %1").arg(i)));
        list->setDataProvider(rt::ArrayList::create(items));
        list->setWidth(360);
        list->setHeight(640);
        if (list->layout() != layout)
            list->setLayout(layout);
        stage->addChild(list);
        tk::LayoutManager::getInstance().validateNow();
    }
    void assign()
    {
        // Within the content, as a drag moves: the handler compares and hides, nothing is asked.
        for (int i = 0; i < ASSIGNMENTS; ++i)
            layout->setVerticalScrollPosition(i % 1000);
    }
    tk::LayoutBasePtr layout;
};

void BM_PlainVerticalLayout(benchmark::State& state)
{
    auto list = rt::make<tk::List>();
    Screen screen(list, rt::make<tk::VerticalLayout>());
    for (auto _ : state)
        screen.assign();
}
BENCHMARK(BM_PlainVerticalLayout)->Unit(benchmark::kMillisecond);

void BM_PageableListLayoutAndHandler(benchmark::State& state)
{
    auto list = rt::make<os::ui::control::PageableList>();
    Screen screen(list, list->scrollerAwareVerticalLayout());
    for (auto _ : state)
        screen.assign();
}
BENCHMARK(BM_PageableListLayoutAndHandler)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    rt::Log::setLevel(rt::LogLevel::Warn);
    os::ui::registerUiClasses();
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("paging list / plain layout", "BM_PageableListLayoutAndHandler", "BM_PlainVerticalLayout");
    });
}
