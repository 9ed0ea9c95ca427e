// A chart's data reply of 20,000 entities made into the chart controller's
// data provider, against parsing the same text alone (the anchor).

#include "RatioReporter.h"
#include "ReplyParseAnchor.h"
#include "os/kernel/action/Action.h"
#include "os/ui/UiClasses.h"
#include "os/ui/olap/chart/ChartController.h"
#include "os/ui/olap/chart/ColumnChart.h"
#include "rt/log/Log.h"
#include "rt/xml/Xml.h"

#include <benchmark/benchmark.h>

namespace {

// Sizes the reply and is also the item count of both benchmarks, so their items per second are
// entities per second and can be compared.
constexpr int ENTITIES = 20000;

const QString& reply()
{
    static const QString text = [] {
        QString markup = QStringLiteral("<result><data>");
        // Entity 13 gets city 13, month 2026-2 (13 % 12 + 1 = 2, without a leading zero) and sales
        // 1013, so cities and sales are all distinct while the months repeat every twelve
        // entities.
        for (int i = 0; i < ENTITIES; ++i)
            markup += QStringLiteral("<entity><city>city %1</city><month>2026-%2</month><sales>%3</sales></entity>")
                          .arg(i)
                          .arg(i % 12 + 1)
                          .arg(1000 + i);
        return markup + QStringLiteral("</data></result>");
    }();
    return text;
}

// Answers every call at once with the reply text.
class ReplyAction : public os::kernel::action::Action {
public:
    rt::Value execute() override
    {
        // The benchmark runs no event loop, so the reply has to be handed over within the call
        // itself.
        dispatchResult(rt::Value(reply()));
        return toValue();
    }
};

void BM_ChartReplyToDataProvider(benchmark::State& state)
{
    os::ui::registerUiClasses();
    rt::Log::setLevel(rt::LogLevel::Warn);
    const auto controller = rt::make<os::ui::olap::chart::ChartController>();
    const auto chart = rt::make<os::ui::olap::chart::ColumnChart>();
    chart->setAction(rt::make<ReplyAction>());
    controller->setChart(chart);
    // Controller and chart are made once, outside the timing, and serve all turns; the data
    // provider is read right after the update, with no waiting in between.
    for (auto _ : state) {
        controller->updateView();
        benchmark::DoNotOptimize(controller->dataProvider().get());
    }
    state.SetItemsProcessed(state.iterations() * ENTITIES);
}
BENCHMARK(BM_ChartReplyToDataProvider)->Unit(benchmark::kMillisecond);

void BM_ParseReplyAlone(benchmark::State& state)
{
    parseReplyAlone(state, reply(), ENTITIES);
}
BENCHMARK(BM_ParseReplyAlone)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        // The names must match the registered benchmarks. A ratio of 3 would mean that the whole
        // way takes three times the parse.
        reporter.printRatio("reply to data provider / parse alone", "BM_ChartReplyToDataProvider",
                            "BM_ParseReplyAlone");
    });
}
