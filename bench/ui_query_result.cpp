// A query's find reply of 10,000 entities of 8 fields made into items by the
// query action, against parsing the same text alone (the anchor).

#include "RatioReporter.h"
#include "ReplyParseAnchor.h"
#include "os/kernel/event/CommandEvent.h"
#include "os/ui/UiClasses.h"
#include "os/ui/query/QueryAction.h"
#include "rt/log/Log.h"
#include "rt/xml/Xml.h"

#include <benchmark/benchmark.h>

namespace {

// Times how long a query action takes to turn a large reply into items, and compares it with
// parsing the same text alone. Both cases read one markup string from reply(), so they differ only
// in what is done with it. The main function runs them and prints the ratio of the first to the
// second.
constexpr int ENTITIES = 10000;
constexpr int FIELDS = 8;

const QString& reply()
{
    static const QString text = [] {
        QString markup = QStringLiteral("<result><data>");
        for (int i = 0; i < ENTITIES; ++i) {
            markup += QStringLiteral("<entity>");
            // The first arg fills both %1 places and the second fills %2: f = 3 and i = 7 give
            // <field3>value 7</field3>.
            for (int f = 0; f < FIELDS; ++f)
                markup += QStringLiteral("<field%1>value %2</field%1>").arg(f).arg(i);
            markup += QStringLiteral("</entity>");
        }
        return markup + QStringLiteral("</data></result>");
    }();
    return text;
}

void BM_QueryReplyToItems(benchmark::State& state)
{
    os::ui::registerUiClasses();
    rt::Log::setLevel(rt::LogLevel::Warn);
    const auto action = rt::make<os::ui::query::QueryAction>();
    for (auto _ : state) {
        const auto event = rt::makeEvent<os::kernel::event::CommandEvent>(os::kernel::event::CommandEvent::RESULT);
        event->setResult(rt::Value(reply()));
        action->handleResult(event);
        benchmark::DoNotOptimize(action->data().objectPtr());
    }
    // An item is one entity, not one field, so a pass counts 10,000.
    state.SetItemsProcessed(state.iterations() * ENTITIES);
}
BENCHMARK(BM_QueryReplyToItems)->Unit(benchmark::kMillisecond);

void BM_ParseReplyAlone(benchmark::State& state)
{
    parseReplyAlone(state, reply(), ENTITIES);
}
BENCHMARK(BM_ParseReplyAlone)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("reply to items / parse alone", "BM_QueryReplyToItems", "BM_ParseReplyAlone");
    });
}
