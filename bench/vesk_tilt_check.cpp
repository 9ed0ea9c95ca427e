// The tilting rows' per-frame check on a list that stands still, scrolled
// into its first row, with 50 rows in view: every row compares its wanted
// angle with its own and starts nothing. The anchor reads the same layout
// numbers (scroll position, the fractions of each row and the row above it)
// for the 50 rows in a bare loop. The program ends with the ratio.

#include "RatioReporter.h"
#include "os/ui/control/PageableList.h"
#include "os/ui/control/ScrollerAwareVerticalLayout.h"
#include "qiv/vesk/VeskClasses.h"
#include "qiv/vesk/core/view/RotatedItemRenderer.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/ClassFactory.h"
#include "rt/core/PlainObject.h"
#include "rt/log/Log.h"
#include "rt/loop/TestClock.h"
#include "tk/ToolkitClasses.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/lists/DataGroup.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

using qiv::vesk::core::view::RotatedItemRenderer;

constexpr int ROWS = 50;

// A settled list of 50 rows, all in view (the list is as tall as its rows).
struct StillList {
    rt::TestClock clock;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<os::ui::control::PageableList> list = rt::make<os::ui::control::PageableList>();
    std::vector<RotatedItemRenderer*> rows;

    StillList()
    {
        stage->setStageSize(360, 8000);
        list->setWidth(360);
        list->setHeight(ROWS * 100 + 100);
        list->setItemRenderer(rt::toValue(rt::make<rt::ClassFactory>(&RotatedItemRenderer::staticClass())));
        auto items = rt::make<rt::ArrayCollection>();
        for (int i = 0; i < ROWS + 10; ++i)
            items->addItem(rt::Value(rt::PlainObject::create({{"title", rt::Value(i)}})));
        list->setDataProvider(items);
        stage->addChild(list);
        settle();
        list->scrollerAwareVerticalLayout()->setVerticalScrollPosition(50);
        settle();
        for (int i = 0; i < ROWS; ++i)
            if (auto* row = dynamic_cast<RotatedItemRenderer*>(list->dataGroup()->getElementAt(i).get()))
                rows.push_back(row);
    }
    void settle()
    {
        for (int f = 0; f < 120; ++f) {
            tk::LayoutManager::getInstance().validateNow();
            clock.advance(rt::Loop::FRAME_INTERVAL);
        }
    }
};

std::optional<StillList>& still()
{
    static std::optional<StillList> list;
    if (!list) {
        rt::Log::setLevel(rt::LogLevel::Warn);
        tk::registerToolkitClasses();
        qiv::vesk::registerVeskClasses();
        list.emplace();
    }
    return list;
}

void BM_ReadTheLayoutNumbersOfFiftyRows(benchmark::State& state)
{
    StillList& s = *still();
    const auto layout = s.list->scrollerAwareVerticalLayout();
    for (auto _ : state) {
        double sum = layout->verticalScrollPosition();
        for (int i = 0; i < ROWS; ++i)
            sum += layout->fractionOfElementInView(i > 0 ? i - 1 : i) + layout->fractionOfElementInView(i);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * ROWS);
}
BENCHMARK(BM_ReadTheLayoutNumbersOfFiftyRows);

void BM_CheckFiftyStillRows(benchmark::State& state)
{
    StillList& s = *still();
    if (s.rows.size() != ROWS)
        state.SkipWithError("not every row is in view");
    for (auto _ : state)
        for (RotatedItemRenderer* row : s.rows)
            row->checkAngle();
    for (RotatedItemRenderer* row : s.rows)
        if (row->playing())
            state.SkipWithError("a still list started an animation");
    state.SetItemsProcessed(state.iterations() * ROWS);
}
BENCHMARK(BM_CheckFiftyStillRows);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("per-frame tilt check / bare layout reads", "BM_CheckFiftyStillRows",
                            "BM_ReadTheLayoutNumbersOfFiftyRows");
        still().reset();
    });
}
