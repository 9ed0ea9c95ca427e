// Drag steps in the graphic editor with its alignment and outline
// decorators: 100 and 800 items, one selected and dragged by the body. The
// guides compare the dragged item with every other, so a step should cost
// about eight times as much with eight times the items (the ratio printed
// last), not more.

#include "RatioReporter.h"
#include "os/ui/UiClasses.h"
#include "os/ui/graphic/GraphicEditor.h"
#include "os/ui/graphic/editor/DragGeometry.h"
#include "rt/core/ValueTraits.h"
#include "rt/log/Log.h"
#include "tk/containers/Group.h"
#include "tk/core/UIComponent.h"
#include "tk/display/StageRoot.h"

#include <benchmark/benchmark.h>

namespace {

using os::ui::graphic::GraphicEditor;
using os::ui::graphic::editor::DragGeometry;

void BM_DragStep(benchmark::State& state)
{
    os::ui::registerUiClasses();
    rt::Log::setLevel(rt::LogLevel::Warn);
    const int items = static_cast<int>(state.range(0));

    auto stage = rt::make<tk::StageRoot>();
    stage->setStageSize(4000, 4000);
    auto container = rt::make<tk::UIComponent>();
    container->setWidth(4000);
    container->setHeight(4000);
    auto layer = rt::make<tk::Group>();
    stage->addChild(container);
    stage->addChild(layer);
    auto editor = rt::make<GraphicEditor>(container, layer, layer);
    editor->setEditable(true);
    std::vector<std::shared_ptr<DragGeometry>> models;
    for (int i = 0; i < items; ++i) {
        const double x = (i % 40) * 90.0;
        const double y = (i / 40) * 40.0;
        auto model = rt::make<DragGeometry>(x, y, 60, 30);
        auto component = rt::make<tk::UIComponent>();
        component->setX(x);
        component->setY(y);
        component->setWidth(60);
        component->setHeight(30);
        editor->addComponent(rt::toValue(model), component);
        models.push_back(model);
    }
    // The middle of the first item, clear of the handles at its edges.
    stage->mouseDown(30, 15);
    bool away = false;
    for (auto _ : state) {
        away = !away;
        stage->mouseMove(away ? 50 : 30, away ? 25 : 15, true);
    }
    stage->mouseUp(30, 15);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DragStep)->ArgNames({"items"})->Arg(100)->Arg(800);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("800 over 100 items", "BM_DragStep/items:800", "BM_DragStep/items:100");
    });
}
