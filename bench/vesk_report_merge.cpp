// Merging a report monitor's answer into the live room's reports: 50 new
// reports, newest first, and the 2,000 shown, put on top in the answer's
// order after the id and time checks. The anchor inserts the same 50
// records at the top of a copy of the list with no check at all. Items per
// second are new reports per second; the program ends with the ratio.

#include "RatioReporter.h"
#include "qiv/vesk/live/ReportMerge.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "rt/dates/Date.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int SHOWN = 2000;
constexpr int NEW = 50;
// 1 December 2026; a report a minute.
constexpr double FIRST = 1796083200000.0;
constexpr double MINUTE = 60000.0;

rt::Value report(int n)
{
    return rt::Value(
        rt::PlainObject::create({{QStringLiteral("id"), rt::Value(QStringLiteral("r%1").arg(n))},
                                 {QStringLiteral("commentTime"), rt::Value(rt::Date::create(FIRST + n * MINUTE))},
                                 {QStringLiteral("content"), rt::Value(QStringLiteral("报料 %1").arg(n))}}));
}

// The shown reports, newest first (SHOWN - 1 .. 0), and the answer (the NEW after them, newest first).
struct Reports {
    rt::ValueList shown;
    rt::ValueList answer;
    Reports()
    {
        for (int n = SHOWN - 1; n >= 0; --n)
            shown.push_back(report(n));
        for (int n = SHOWN + NEW - 1; n >= SHOWN; --n)
            answer.push_back(report(n));
    }
};

void BM_BareInserts(benchmark::State& state)
{
    const Reports reports;
    for (auto _ : state) {
        state.PauseTiming();
        const auto list = rt::ArrayCollection::create(rt::Array::create(reports.shown));
        state.ResumeTiming();
        int at = 0;
        for (const rt::Value& item : reports.answer)
            list->addItemAt(item, at++);
        benchmark::DoNotOptimize(list->length());
    }
    state.SetItemsProcessed(state.iterations() * NEW);
}
BENCHMARK(BM_BareInserts)->Unit(benchmark::kMicrosecond);

void BM_MergeReports(benchmark::State& state)
{
    const Reports reports;
    for (auto _ : state) {
        state.PauseTiming();
        const auto list = rt::ArrayCollection::create(rt::Array::create(reports.shown));
        state.ResumeTiming();
        if (qiv::vesk::live::mergeReports(*list, reports.answer) != NEW)
            state.SkipWithError("the merge lost reports");
    }
    state.SetItemsProcessed(state.iterations() * NEW);
}
BENCHMARK(BM_MergeReports)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("merge / bare inserts, 50 into 2,000", "BM_MergeReports", "BM_BareInserts");
    });
}
