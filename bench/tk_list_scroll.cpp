// Scrolling a list of 10,000 rows one screen per frame, the way a fling
// through a long content list moves: each frame the window jumps by the
// list's height, the virtual layout recycles every row for new items
// (label shaping included), lays them out and the phone frame is painted.
// The list fills a phone stage of 360 x 640 units painted at 3x (a 480 dpi
// phone). The program ends by printing each case as a ratio to the 16.7 ms
// budget of a 60 Hz frame, and the memory a list takes per 1,000 rows.

#include "ListScrollBench.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/PlainObject.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/List.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

constexpr int ROWS = 10000;

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

using Screen = tkbench::ListScreen<tk::List>;

Screen& screen()
{
    static Screen s(ROWS);
    return s;
}

void BM_ScrollOneScreenLayoutAndPaint(benchmark::State& state)
{
    Screen& s = screen();
    for (auto _ : state) {
        s.scrollOneScreen();
        s.paint();
    }
    state.counters["rowsMade"] = static_cast<double>(s.list->dataGroup()->numChildren());
}
BENCHMARK(BM_ScrollOneScreenLayoutAndPaint)->Unit(benchmark::kMillisecond);

void BM_ScrollOneScreenLayoutOnly(benchmark::State& state)
{
    Screen& s = screen();
    for (auto _ : state)
        s.scrollOneScreen();
}
BENCHMARK(BM_ScrollOneScreenLayoutOnly)->Unit(benchmark::kMillisecond);

// Heap taken per 1,000 rows: by the items themselves, by a virtual list
// showing them (its layout's per-row sizes; the rows made are a screenful
// whatever the length), and by a list that makes every row.
void BM_MemoryPer1000Rows(benchmark::State& state)
{
    double items = 0;
    double virtualList = 0;
    double realisedList = 0;
    for (auto _ : state) {
        tk::Stage stage(QSizeF(tk::Stage::PHONE_WIDTH, tk::Stage::PHONE_HEIGHT), 1);
        const std::size_t start = heapInUse();
        auto data = tkbench::makeItems(ROWS);
        const std::size_t withItems = heapInUse();
        auto list = rt::make<tk::List>();
        list->setPercentWidth(100);
        list->setPercentHeight(100);
        list->setDataProvider(data);
        stage.root()->addChild(list);
        tk::LayoutManager::getInstance().validateNow();
        list->dataGroup()->setVerticalScrollPosition(list->dataGroup()->contentHeight() / 2);
        tk::LayoutManager::getInstance().validateNow();
        const std::size_t withList = heapInUse();

        constexpr int REALISED = 1000;
        auto few = tkbench::makeItems(REALISED);
        const std::size_t beforeRealised = heapInUse();
        auto full = rt::make<tk::List>();
        full->setUseVirtualLayout(false);
        full->setPercentWidth(100);
        full->setPercentHeight(100);
        full->setDataProvider(few);
        stage.root()->addChild(full);
        tk::LayoutManager::getInstance().validateNow();
        const std::size_t withRealised = heapInUse();

        items = static_cast<double>(withItems - start) / (ROWS / 1000.0);
        virtualList = static_cast<double>(withList - withItems) / (ROWS / 1000.0);
        realisedList = static_cast<double>(withRealised - beforeRealised) / (REALISED / 1000.0);
        stage.root()->removeChildren();
    }
    state.counters["itemsBytesPer1000"] = items;
    state.counters["virtualListBytesPer1000"] = virtualList;
    state.counters["realisedListBytesPer1000"] = realisedList;
}
BENCHMARK(BM_MemoryPer1000Rows)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return tkbench::runBenchmarks(argc, argv);
}
