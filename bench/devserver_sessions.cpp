// The development server's session store: a request without a cookie makes
// a session. Its cost must not grow with the sessions already held: creation
// in a store of 100,000 sessions against one of 1,000 (the anchor), each at
// its cap, so that every creation also lets the least recently used go.

#include "RatioReporter.h"
#include "devserver/SessionStore.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CreateSession(benchmark::State& state)
{
    const auto held = static_cast<qsizetype>(state.range(0));
    devserver::SessionStore store;
    store.setMaxSessions(held);
    for (qsizetype i = 0; i < held; ++i)
        store.create();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.create());
    state.counters["sessions"] = static_cast<double>(store.size());
}

BENCHMARK(BM_CreateSession)->Arg(1000)->Arg(100000);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("session creation at 100k sessions / at 1k", "BM_CreateSession/100000",
                        "BM_CreateSession/1000");
    benchmark::Shutdown();
    return 0;
}
