// Scrolling the chat channel's list: 500 posts with three tag chips each,
// shown through the tilting channel rows (author strip, body, chips), one
// row height per step down the list and back. The anchor scrolls the same
// posts through one-label rows. The program ends with the ratio.

#include "RatioReporter.h"
#include "os/ui/control/PageableList.h"
#include "os/ui/control/ScrollerAwareVerticalLayout.h"
#include "qiv/vesk/VeskClasses.h"
#include "qiv/vesk/selfmedia/view/SelfMediaInformationItemRenderer.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Array.h"
#include "rt/core/ClassFactory.h"
#include "rt/core/PlainObject.h"
#include "rt/log/Log.h"
#include "rt/loop/TestClock.h"
#include "tk/ToolkitClasses.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/lists/LabelItemRenderer.h"
#include "tk/text/Fonts.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

// Times scrolling a list of 500 posts with rich channel rows and again with one-label rows, over
// the same data. ScrollingList owns the clock, stage and list, and takes the row class as its only
// difference between cases. Each scroll step sets a position and then settles, which validates the
// layout and moves the test clock on by a frame, so time passes only as the benchmark advances it.
constexpr int POSTS = 500;
constexpr double STEP = 144;

rt::Value tag(int n)
{
    return rt::Value(rt::PlainObject::create(
        {{"ID", rt::Value(QStringLiteral("t%1").arg(n))}, {"CONTENT", rt::Value(QStringLiteral("标签%1").arg(n))}}));
}

std::shared_ptr<rt::ArrayCollection> posts()
{
    auto items = rt::make<rt::ArrayCollection>();
    // The tags repeat across posts and may repeat within one: post 10 carries t3, t0 and t1, while
    // post 0 carries t0 three times.
    for (int i = 0; i < POSTS; ++i)
        items->addItem(rt::Value(rt::PlainObject::create(
            {{"id", rt::Value(QStringLiteral("p%1").arg(i))},
             {"title", rt::Value(QStringLiteral("频道第%1期").arg(i))},
             {"label", rt::Value(QStringLiteral("频道第%1期").arg(i))},
             {"alias", rt::Value(QStringLiteral("主持人%1").arg(i % 3))},
             {"commentNum", rt::Value(i % 5)},
             {"sensitiveList", rt::Value(rt::Array::of({tag(i % 7), tag(i % 5), tag(i % 3)}))}})));
    return items;
}

struct ScrollingList {
    // Declared first, so the clock exists before the stage and the list are made and outlives them
    // both.
    rt::TestClock clock;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<os::ui::control::PageableList> list = rt::make<os::ui::control::PageableList>();

    explicit ScrollingList(const rt::Class& row)
    {
        stage->setStageSize(360, 640);
        list->setWidth(360);
        list->setHeight(640);
        list->setItemRenderer(rt::toValue(rt::make<rt::ClassFactory>(&row)));
        list->setDataProvider(posts());
        stage->addChild(list);
        // Lays out the opening rows here, so the first timed step starts from a list that is
        // already on screen.
        settle();
    }
    void settle()
    {
        tk::LayoutManager::getInstance().validateNow();
        clock.advance(rt::Loop::FRAME_INTERVAL);
    }
    // One pass down twenty rows and back, a frame per row.
    void scrollPass()
    {
        const auto layout = list->scrollerAwareVerticalLayout();
        // Starts at 1 because the list already stands at 0. The last step down reaches 20 * 144 =
        // 2,880.
        for (int i = 1; i <= 20; ++i) {
            layout->setVerticalScrollPosition(i * STEP);
            settle();
        }
        // Starts at 19, since the list is at 20 and setting that again would move nothing. Ending
        // at 0 leaves the list where the next pass expects it.
        for (int i = 19; i >= 0; --i) {
            layout->setVerticalScrollPosition(i * STEP);
            settle();
        }
    }
};

// Both cases call this, so either can run first or alone; the flag keeps the registration to one
// time per process.
void setUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    rt::Log::setLevel(rt::LogLevel::Warn);
    tk::registerToolkitClasses();
    qiv::vesk::registerVeskClasses();
}

void BM_ScrollOneLabelRows(benchmark::State& state)
{
    setUp();
    ScrollingList s(tk::LabelItemRenderer::staticClass());
    for (auto _ : state)
        s.scrollPass();
    // A pass is 20 steps down and 20 back, so 40 must change together with the loops in
    // scrollPass.
    state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_ScrollOneLabelRows)->Unit(benchmark::kMillisecond);

void BM_ScrollChannelRows(benchmark::State& state)
{
    setUp();
    ScrollingList s(qiv::vesk::selfmedia::view::SelfMediaInformationItemRenderer::staticClass());
    for (auto _ : state)
        s.scrollPass();
    state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_ScrollChannelRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The rows lay out text, which needs the application's fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plug-in when this object is built, so the variable has to be set
    // before it. A value already in the environment is kept.
    QGuiApplication app(argc, argv);
    tk::Fonts::registerFonts();
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("channel rows / one-label rows", "BM_ScrollChannelRows", "BM_ScrollOneLabelRows");
    });
}
