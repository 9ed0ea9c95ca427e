// Lookup by name in a Collection of 10,000 plain items, as a theme's styles
// or a query's rows are addressed: the first, middle and last name, and a
// name that is absent (the whole list is walked).

#include "os/kernel/KernelClasses.h"
#include "os/kernel/lang/Collection.h"
#include "rt/core/PlainObject.h"

#include <benchmark/benchmark.h>

namespace {

using os::kernel::lang::Collection;

constexpr int ITEMS = 10000;

std::shared_ptr<Collection> filled()
{
    os::kernel::registerKernelClasses();
    const auto collection = rt::make<Collection>();
    for (int i = 0; i < ITEMS; ++i)
        collection->addItem(
            rt::Value(rt::PlainObject::create({{QStringLiteral("name"), QStringLiteral("item%1").arg(i)}})));
    return collection;
}

void lookup(benchmark::State& state, const QString& name)
{
    const auto collection = filled();
    const rt::Value proxy(collection);
    for (auto _ : state)
        benchmark::DoNotOptimize(proxy.get(name));
}

void BM_LookupFirst(benchmark::State& state)
{
    lookup(state, QStringLiteral("item0"));
}
void BM_LookupMiddle(benchmark::State& state)
{
    lookup(state, QStringLiteral("item5000"));
}
void BM_LookupLast(benchmark::State& state)
{
    lookup(state, QStringLiteral("item9999"));
}
void BM_LookupAbsent(benchmark::State& state)
{
    lookup(state, QStringLiteral("none"));
}

BENCHMARK(BM_LookupFirst);
BENCHMARK(BM_LookupMiddle);
BENCHMARK(BM_LookupLast);
BENCHMARK(BM_LookupAbsent);

} // namespace

BENCHMARK_MAIN();
