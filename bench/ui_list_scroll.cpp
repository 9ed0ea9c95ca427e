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

#include "ToolkitBench.h"
#include "os/ui/UiClasses.h"
#include "os/ui/mvc/view/CollectionList.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/PlainObject.h"
#include "rt/log/Log.h"
#include "tk/core/LayoutManager.h"
#include "tk/lists/DataGroup.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int ROWS = 10000;

rt::ArrayListPtr makeItems(int count)
{
    auto items = rt::make<rt::ArrayList>();
    for (int i = 0; i < count; ++i)
        items->addItem(
            rt::PlainObject::create({{QStringLiteral("label"), QStringLiteral("频道 %1 · 城市之声").arg(i)}}));
    return items;
}

template <class ListType>
struct Screen {
    Screen() : stage(QSizeF(tk::Stage::PHONE_WIDTH, tk::Stage::PHONE_HEIGHT), 3)
    {
        list = rt::make<ListType>();
        list->setPercentWidth(100);
        list->setPercentHeight(100);
        list->setDataProvider(makeItems(ROWS));
        stage.root()->addChild(list);
        tk::LayoutManager::getInstance().validateNow();
        image = tk::PainterCanvas::createImage(stage.size(), stage.scale(), Qt::white);
    }
    // The next screenful, back to the top after the last.
    void scrollOneScreen()
    {
        const auto& group = list->dataGroup();
        const double max = group->contentHeight() - group->height();
        const double next = group->verticalScrollPosition() + group->height();
        group->setVerticalScrollPosition(next > max ? 0 : next);
        tk::LayoutManager::getInstance().validateNow();
    }
    void paint() { tkbench::paintFrame(stage, image); }

    tk::Stage stage;
    std::shared_ptr<ListType> list;
    QImage image;
};

template <class ListType>
Screen<ListType>& screen()
{
    static Screen<ListType> s;
    return s;
}

template <class ListType>
void scrollFrames(benchmark::State& state)
{
    Screen<ListType>& s = screen<ListType>();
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
