// Measure and arrange of a grid-bag form: N boxes on a grid ten columns
// wide, every other column weighted and every fifth cell on the row's
// baseline, in a container of fixed width. One iteration is one measuring
// and one arranging pass of the container (its size and placing
// invalidated, then validated). The cases run with 100 and 800 cells; the
// program ends by printing the 800-cell pass over the 100-cell one, which
// should be near 8 (linear in the cells).

#include "LayoutPassBench.h"
#include "RatioReporter.h"
#include "os/ui/layout/GridBagLayout.h"
#include "tk/containers/Group.h"
#include "tk/primitives/Rect.h"

#include <benchmark/benchmark.h>

namespace {

using os::ui::layout::GridBagConstraint;
using os::ui::layout::GridBagLayout;

constexpr int COLUMNS = 10;

std::shared_ptr<tk::Group> makeForm(int cells)
{
    auto group = rt::make<tk::Group>();
    auto layout = rt::make<GridBagLayout>();
    group->setLayout(layout);
    for (int i = 0; i < cells; ++i) {
        auto box = rt::make<tk::Rect>();
        box->setWidth(20 + i % 7 * 5);
        box->setHeight(16 + i % 3 * 4);
        group->addElement(box);
        const int column = i % COLUMNS;
        const auto record = rt::make<GridBagConstraint>(column, i / COLUMNS, 1, 1, column % 2 ? 1.0 : 0.0, 0,
                                                        i % 5 ? GridBagConstraint::WEST : GridBagConstraint::BASELINE,
                                                        GridBagConstraint::NONE, 2, 4, 2, 4);
        layout->setConstraint(box->toValue(), record);
    }
    group->setWidth(800);
    return group;
}

void BM_GridBagLayout(benchmark::State& state)
{
    runLayoutPasses(state, makeForm(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_GridBagLayout)->Arg(100)->Arg(800)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printScaled("800 cells over 100 (8 when linear)", "BM_GridBagLayout/800", 1, "BM_GridBagLayout/100",
                             1);
    });
}
