// Addresses and template texts: the cost of one Uri.parse of a full address
// and of a short one (the application's name), and of one replaceVariables
// against the kernel's context, as view actions and server settings pay it.

#include "os/kernel/core/Core.h"
#include "os/kernel/net/Uri.h"
#include "os/kernel/util/StringUtils.h"
#include "rt/core/PlainObject.h"

#include <benchmark/benchmark.h>

namespace {

using os::kernel::net::Uri;
using os::kernel::util::StringUtils;

// A new Uri is made in each iteration, so its construction and destruction are part of the figure.
// Reading the component's size gives the optimiser a result it must keep.
void BM_UriParseFull(benchmark::State& state)
{
    const QString text = QStringLiteral("user:qiv/content/local/ArticleView:IArticle.open;open*?id=7#top");
    for (auto _ : state) {
        Uri uri;
        uri.parse(text);
        benchmark::DoNotOptimize(uri.component().size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UriParseFull);

// The shortest case: a single name with no separators, to set against the full address above.
void BM_UriParseName(benchmark::State& state)
{
    const QString text = QStringLiteral("vesk");
    for (auto _ : state) {
        Uri uri;
        uri.parse(text);
        benchmark::DoNotOptimize(uri.component().size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UriParseName);

// Adds writing the address back to text, chained on what parse() returns, so the figure covers the
// round trip.
void BM_UriParseAndWrite(benchmark::State& state)
{
    const QString text = QStringLiteral("qiv/report/daily?id=7");
    for (auto _ : state) {
        Uri uri;
        benchmark::DoNotOptimize(uri.parse(text).toString());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UriParseAndWrite);

void BM_ReplaceVariablesKernelContext(benchmark::State& state)
{
    os::kernel::core::Core::setContext(rt::PlainObject::create(
        {{"profile", "phone"}, {"os", "android"}, {"network", rt::PlainObject::create({{"name", "wifi"}})}}));
    const QString text = QStringLiteral("https://${network.name}.example/${os}/${profile}/app.xml");
    for (auto _ : state)
        benchmark::DoNotOptimize(StringUtils::replaceVariables(text));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReplaceVariablesKernelContext);

// The text holds no ${...}, so this is the price paid by texts that need no replacement. It sets
// no context of its own and runs with whatever is in place.
void BM_ReplaceVariablesNone(benchmark::State& state)
{
    const QString text = QStringLiteral("https://server.example/app.xml");
    for (auto _ : state)
        benchmark::DoNotOptimize(StringUtils::replaceVariables(text));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReplaceVariablesNone);

} // namespace

BENCHMARK_MAIN();
