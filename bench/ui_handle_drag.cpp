// Pointer moves of a drag in the graphic editor's handle engine: 100 and 800
// registered objects, one or ten of them selected and dragged by the body.
// A move's work follows the selection, so eight times the registered
// objects should cost about the same per move (the ratios printed last).

#include "RatioReporter.h"
#include "os/ui/UiClasses.h"
#include "os/ui/graphic/editor/DragGeometry.h"
#include "os/ui/graphic/editor/ObjectHandles.h"
#include "rt/core/ValueTraits.h"
#include "rt/log/Log.h"
#include "tk/display/DisplayObjectContainer.h"
#include "tk/display/StageRoot.h"

#include <benchmark/benchmark.h>

namespace {

using os::ui::graphic::editor::DragGeometry;
using os::ui::graphic::editor::ObjectHandles;

void BM_PointerMove(benchmark::State& state)
{
    os::ui::registerUiClasses();
    rt::Log::setLevel(rt::LogLevel::Warn);
    const int registered = static_cast<int>(state.range(0));
    const int selected = static_cast<int>(state.range(1));

    auto stage = rt::make<tk::StageRoot>();
    stage->setStageSize(4000, 4000);
    auto container = rt::make<tk::DisplayObjectContainer>();
    auto handler = rt::make<tk::DisplayObjectContainer>();
    stage->addChild(container);
    stage->addChild(handler);
    auto engine = rt::make<ObjectHandles>(container, handler);
    std::vector<std::shared_ptr<DragGeometry>> models;
    std::vector<tk::DisplayObjectPtr> components;
    for (int i = 0; i < registered; ++i) {
        const double x = (i % 40) * 90.0;
        const double y = (i / 40) * 40.0;
        auto model = rt::make<DragGeometry>(x, y, 60, 30);
        auto component = rt::make<tk::DisplayObjectContainer>();
        component->setX(x);
        component->setY(y);
        component->setWidth(60);
        component->setHeight(30);
        container->addChild(component);
        engine->registerComponent(model, component);
        models.push_back(model);
        components.push_back(component);
    }
    for (int i = 0; i < selected; ++i)
        engine->selectionManager()->addToSelected(rt::toValue(models[i]));
    // The middle of the first object, clear of the handles at its edges.
    stage->mouseDown(30, 15);
    bool away = false;
    for (auto _ : state) {
        away = !away;
        stage->mouseMove(away ? 50 : 30, away ? 25 : 15, true);
    }
    stage->mouseUp(30, 15);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PointerMove)
    ->ArgNames({"registered", "selected"})
    ->Args({100, 1})
    ->Args({800, 1})
    ->Args({100, 10})
    ->Args({800, 10});

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("one selected, 800 over 100 registered", "BM_PointerMove/registered:800/selected:1",
                            "BM_PointerMove/registered:100/selected:1");
        reporter.printRatio("ten selected, 800 over 100 registered", "BM_PointerMove/registered:800/selected:10",
                            "BM_PointerMove/registered:100/selected:10");
        reporter.printRatio("100 registered, ten over one selected", "BM_PointerMove/registered:100/selected:10",
                            "BM_PointerMove/registered:100/selected:1");
    });
}
