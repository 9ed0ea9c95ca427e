// The framework's list of 10,000 items scrolled one screen per frame, the
// way a fling through a long content list moves: each frame the window
// jumps by the list's height and the virtual layout hands every row a new
// item. A framework row (ItemRenderer) asks the list, and through it the
// collection controller, for its item's metamodel, metadata, context and
// properties, and the controller chooses each row's renderer, so the case
// measures that road on top of the toolkit's. The anchor is the toolkit's
// own list with its label rows, in the same run. Both fill a phone stage of
// 360 x 640 units painted at 3x. "rowsAlive" counts the rows that exist
// (shown or pooled): a screenful whatever the length. The program ends with
// each case against the 16.7 ms budget of a 60 Hz frame.

#include "ListScrollBench.h"
#include "os/ui/UiClasses.h"
#include "os/ui/mvc/view/CollectionList.h"
#include "rt/log/Log.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int ROWS = 10000;

template <class ListType>
tkbench::ListScreen<ListType>& screen()
{
    static tkbench::ListScreen<ListType> s(ROWS);
    return s;
}

template <class ListType>
void scrollFrames(benchmark::State& state)
{
    tkbench::ListScreen<ListType>& s = screen<ListType>();
    for (auto _ : state) {
        s.scrollOneScreen();
        s.paint();
    }
    state.counters["rowsAlive"] = static_cast<double>(s.list->dataGroup()->numChildren());
    state.counters["rowsShown"] = static_cast<double>(s.list->dataGroup()->activeRenderers().size());
}

void BM_ToolkitListScrollOneScreen(benchmark::State& state)
{
    scrollFrames<tk::List>(state);
}
BENCHMARK(BM_ToolkitListScrollOneScreen)->Unit(benchmark::kMillisecond);

void BM_CollectionListScrollOneScreen(benchmark::State& state)
{
    scrollFrames<os::ui::mvc::view::CollectionList>(state);
}
BENCHMARK(BM_CollectionListScrollOneScreen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    rt::Log::setLevel(rt::LogLevel::Warn);
    os::ui::registerUiClasses();
    return tkbench::runBenchmarks(argc, argv);
}
