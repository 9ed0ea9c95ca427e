// Layout and paint of a screen of 2,001 components: its first frame (built,
// measured, arranged and painted from nothing), and a frame in which
// everything changed (every component invalidated, then measured bottom up,
// arranged top down and painted). The screen is a list of 250 rows of eight
// components each (row group, background, avatar, three labels, separator
// line, chevron path) in a vertical group, on a phone stage of 360 x 640
// units painted at 3x (a 480 dpi phone: 1080 x 1920 pixels). The layout
// cases also run on a screen eight times as long (x8), which should cost
// eight times as much. The program ends by printing each case against the
// 16.7 ms budget of a 60 Hz frame, and the x8 cases over their x1 ones.

#include "ToolkitBench.h"
#include "tk/containers/Group.h"
#include "tk/containers/VGroup.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/display/DisplayListPainter.h"
#include "tk/graphics/RecordingCanvas.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Ellipse.h"
#include "tk/primitives/Line.h"
#include "tk/primitives/Path.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Label.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr int ROWS = 250;

// Fails the case when a validation gave up before the layout settled.
struct SettleCheck {
    explicit SettleCheck(benchmark::State& state)
        : state(state), before(tk::LayoutManager::getInstance().unsettledCount())
    {
    }
    ~SettleCheck()
    {
        if (tk::LayoutManager::getInstance().unsettledCount() != before)
            state.SkipWithError("the layout did not settle");
    }
    benchmark::State& state;
    int before;
};

tk::UIComponentPtr makeRow(int index, std::vector<tk::UIComponent*>& all)
{
    auto row = rt::make<tk::Group>();
    row->setPercentWidth(100);
    row->setHeight(56);
    auto background = rt::make<tk::Rect>();
    background->setLeft(0);
    background->setRight(0);
    background->setTop(0);
    background->setBottom(0);
    background->setFill(rt::make<tk::SolidColor>(index % 2 ? 0xFFFFFF : 0xF7F7F7));
    auto avatar = rt::make<tk::Ellipse>();
    avatar->setLeft(8);
    avatar->setVerticalCenter(0);
    avatar->setWidth(40);
    avatar->setHeight(40);
    avatar->setFill(rt::make<tk::SolidColor>(0x3399FE));
    auto title = rt::make<tk::Label>();
    title->setText(QStringLiteral("频道 %1 · 城市之声").arg(index));
    title->setStyle(QStringLiteral("fontSize"), 15);
    title->setLeft(56);
    title->setTop(8);
    auto detail = rt::make<tk::Label>();
    detail->setText(QStringLiteral("服务器连接失败，是否重连？ Reconnect to the server and try again"));
    detail->setStyle(QStringLiteral("fontSize"), 12);
    detail->setStyle(QStringLiteral("color"), 0x727272);
    detail->setMaxDisplayedLines(1);
    detail->setLeft(56);
    detail->setRight(40);
    detail->setTop(30);
    auto time = rt::make<tk::Label>();
    time->setText(QStringLiteral("12:%1").arg(index % 60, 2, 10, QLatin1Char('0')));
    time->setStyle(QStringLiteral("fontSize"), 11);
    time->setRight(28);
    time->setTop(8);
    auto separator = rt::make<tk::Line>();
    separator->setLeft(56);
    separator->setRight(0);
    separator->setBottom(0);
    separator->setStroke(rt::make<tk::SolidColorStroke>(0xE0E0E0, 1));
    auto chevron = rt::make<tk::Path>();
    chevron->setData(QStringLiteral("M 0 0 L 6 6 L 0 12"));
    chevron->setRight(10);
    chevron->setVerticalCenter(0);
    chevron->setStroke(rt::make<tk::SolidColorStroke>(0x999999, 2));
    for (const tk::UIComponentPtr& c :
         std::initializer_list<tk::UIComponentPtr>{background, avatar, title, detail, time, separator, chevron}) {
        row->addElement(c);
        all.push_back(c.get());
    }
    all.push_back(row.get());
    return row;
}

struct Screen {
    explicit Screen(int scale = 1) : stage(QSizeF(tk::Stage::PHONE_WIDTH, tk::Stage::PHONE_HEIGHT), 3)
    {
        auto column = rt::make<tk::VGroup>();
        column->setPercentWidth(100);
        column->setGap(0);
        list = column;
        for (int i = 0; i < ROWS * scale; ++i)
            list->addElement(makeRow(i, components));
        components.push_back(list.get());
        stage.root()->addChild(list);
        tk::LayoutManager::getInstance().validateNow();
    }
    void invalidateAll()
    {
        for (tk::UIComponent* c : components) {
            c->invalidateSize();
            c->invalidateDisplayList();
        }
    }
    // Into the window's surface, made once.
    void paint()
    {
        static QImage surface = tk::PainterCanvas::createImage(stage.size(), stage.scale(), Qt::white);
        tkbench::paintFrame(stage, surface);
    }

    tk::Stage stage;
    tk::GroupPtr list;
    std::vector<tk::UIComponent*> components;
};

Screen& screen(int scale = 1)
{
    static std::map<int, std::unique_ptr<Screen>> screens;
    std::unique_ptr<Screen>& s = screens[scale];
    if (!s)
        s = std::make_unique<Screen>(scale);
    return *s;
}

// The first frame: the components made, laid out from nothing and painted.
// Taking the screen down is not timed.
void BM_FirstBuildLayoutAndPaint(benchmark::State& state)
{
    const SettleCheck check(state);
    std::size_t components = 0;
    for (auto _ : state) {
        auto s = std::make_unique<Screen>(static_cast<int>(state.range(0)));
        s->paint();
        components = s->components.size();
        state.counters["passes"] = tk::LayoutManager::getInstance().lastPassCount();
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
    state.counters["components"] = static_cast<double>(components);
}
BENCHMARK(BM_FirstBuildLayoutAndPaint)->ArgName("x")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_MeasureArrangeAndPaint2000(benchmark::State& state)
{
    Screen& s = screen();
    const SettleCheck check(state);
    for (auto _ : state) {
        s.invalidateAll();
        tk::LayoutManager::getInstance().validateNow();
        s.paint();
    }
    state.counters["components"] = static_cast<double>(s.components.size());
}
BENCHMARK(BM_MeasureArrangeAndPaint2000)->Unit(benchmark::kMillisecond);

void BM_MeasureAndArrange(benchmark::State& state)
{
    Screen& s = screen(static_cast<int>(state.range(0)));
    const SettleCheck check(state);
    for (auto _ : state) {
        s.invalidateAll();
        tk::LayoutManager::getInstance().validateNow();
    }
    state.counters["components"] = static_cast<double>(s.components.size());
    state.counters["passes"] = tk::LayoutManager::getInstance().lastPassCount();
}
BENCHMARK(BM_MeasureAndArrange)->ArgName("x")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_PaintPhoneFrame(benchmark::State& state)
{
    Screen& s = screen();
    for (auto _ : state)
        s.paint();
}
BENCHMARK(BM_PaintPhoneFrame)->Unit(benchmark::kMillisecond);

// The worst frame: every label shows a new text, so each one is shaped and
// broken again before it is measured, arranged and painted.
void BM_NewTextsMeasureArrangeAndPaint2000(benchmark::State& state)
{
    Screen& s = screen();
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (tk::UIComponent* c : s.components)
            if (auto* label = dynamic_cast<tk::Label*>(c))
                label->setText(label->text().left(label->text().size() - 1) + QString::number(round % 10));
        tk::LayoutManager::getInstance().validateNow();
        s.paint();
    }
}
BENCHMARK(BM_NewTextsMeasureArrangeAndPaint2000)->Unit(benchmark::kMillisecond);

// The usual frame: one label shows a new text (a clock ticking in row 3),
// then the screen is laid out again and painted.
void BM_OneLabelChangedLayoutAndPaint(benchmark::State& state)
{
    Screen& s = screen();
    const SettleCheck check(state);
    // Each row lists its eight components in order; the fifth is its time.
    auto* clock = dynamic_cast<tk::Label*>(s.components[3 * 8 + 4]);
    if (!clock) {
        state.SkipWithError("no time label in row 3");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        clock->setText(QStringLiteral("12:%1").arg(++round % 60, 2, 10, QLatin1Char('0')));
        tk::LayoutManager::getInstance().validateNow();
        s.paint();
    }
}
BENCHMARK(BM_OneLabelChangedLayoutAndPaint)->Unit(benchmark::kMillisecond);

// Every row painted (nothing culled), into a recording: the traversal and
// the components' drawing calls without rasterisation.
void BM_RecordAllRows(benchmark::State& state)
{
    Screen& s = screen();
    std::size_t commands = 0;
    for (auto _ : state) {
        tk::RecordingCanvas canvas;
        tk::DisplayListPainter::paintContents(*s.stage.root(), canvas);
        commands = canvas.commands().size();
        benchmark::DoNotOptimize(commands);
    }
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_RecordAllRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return tkbench::runBenchmarks(argc, argv);
}
