// One layout pass (measure and arrange) of a data group of 50 rows under the
// carousel layout, the second row in front, against the same rows under the
// horizontal layout, which places every row side by side.

#include "RatioReporter.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/log/Log.h"
#include "tk/ToolkitClasses.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/layouts/CarouselLayout.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/ItemRenderer.h"

#include <benchmark/benchmark.h>

namespace {

// Times repeated layout of one data group under two layouts and prints their ratio. Rows builds a
// stage and a group of fixed-size rows around the layout it is given and validates once, so that
// creation stays outside the timing. Its run() then invalidates and validates the group on each
// iteration, and both benchmarks share it.
constexpr int ROWS = 50;

class BenchRow : public tk::ItemRenderer {
    RT_OBJECT

protected:
    void measure() override
    {
        setMeasuredWidth(170);
        setMeasuredHeight(120);
    }
};

} // namespace

RT_DEFINE_CLASS(BenchRow, "bench.tk::CarouselBenchRow", b)
{
    b.base<tk::ItemRenderer>();
}

namespace {

struct Rows {
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<tk::DataGroup> group = rt::make<tk::DataGroup>();

    explicit Rows(const tk::LayoutBasePtr& layout)
    {
        // The library can enter a benchmark function several times, building a new Rows each time,
        // so this static limits class registration and the log setting to the first.
        static const bool ready = [] {
            tk::registerToolkitClasses();
            rt::Log::setLevel(rt::LogLevel::Off);
            return true;
        }();
        (void)ready;
        stage->setStageSize(360, 640);
        group->setLayout(layout);
        group->setItemRenderer(BenchRow::staticClass().value());
        auto items = rt::make<rt::ArrayList>();
        for (int i = 0; i < ROWS; ++i)
            items->addItem(i);
        group->setDataProvider(items);
        stage->addChild(group);
        tk::LayoutManager::getInstance().validateNow();
    }
    ~Rows() { stage->removeChild(group); }

    void run(benchmark::State& state)
    {
        for (auto _ : state) {
            // Without fresh invalidation the group would still be valid from the previous
            // iteration, and the loop would time a pass with nothing to do.
            group->invalidateSize();
            group->invalidateDisplayList();
            tk::LayoutManager::getInstance().validateClient(group.get());
            benchmark::DoNotOptimize(group->measuredWidth());
        }
    }
};

void BM_CarouselLayoutPass(benchmark::State& state)
{
    auto carousel = rt::make<tk::CarouselLayout>();
    Rows rows(carousel);
    // Index 1 is the second row. It is set once the group has its data, then validated here so
    // that the selection change is not timed.
    carousel->setSelectedIndex(1);
    tk::LayoutManager::getInstance().validateNow();
    rows.run(state);
}
BENCHMARK(BM_CarouselLayoutPass)->Unit(benchmark::kMicrosecond);

void BM_HorizontalLayoutPass(benchmark::State& state)
{
    auto horizontal = rt::make<tk::HorizontalLayout>();
    // Keeps all 50 rows in the pass, not just those in view.
    horizontal->setUseVirtualLayout(false);
    Rows rows(horizontal);
    rows.run(state);
}
BENCHMARK(BM_HorizontalLayoutPass)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("carousel pass / horizontal pass of 50 rows", "BM_CarouselLayoutPass",
                            "BM_HorizontalLayoutPass");
    });
}
