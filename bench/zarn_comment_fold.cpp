// Folding a comment list reply: 10,000 and 20,000 records, two in five of
// them replies to earlier top-level comments, folded into the top-level list
// as the comment controller does it. The anchor copies the same records
// into a list collection, the least work a reply handler does with them.
// Items per second are records handled per second; the program ends with
// the ratios.

#include "RatioReporter.h"
#include "os/zarn/comment/CommentListController.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/PlainObject.h"
#include "rt/log/Log.h"

#include <benchmark/benchmark.h>

namespace {

const QString PROPERTY = QStringLiteral("property");

struct Reply {
    rt::ValueList records;
    std::vector<rt::Value> topLevel;
};

// `count` records; every fifth and fifth-but-two is a reply to a top-level comment before it.
Reply reply(int count)
{
    Reply built;
    for (int i = 0; i < count; ++i) {
        const bool isReply = !built.topLevel.empty() && (i % 5 == 1 || i % 5 == 3);
        const rt::Value answers =
            isReply ? built.topLevel[(i * 7919) % built.topLevel.size()].get(QStringLiteral("id")) : rt::Value::null();
        const rt::Value record(
            rt::PlainObject::create({{QStringLiteral("id"), rt::Value(QString::number(i))},
                                     {QStringLiteral("content"), rt::Value(QStringLiteral("评论 %1").arg(i))},
                                     {PROPERTY, answers}}));
        built.records.push_back(record);
        if (!isReply)
            built.topLevel.push_back(record);
    }
    return built;
}

void BM_CopyIntoACollection(benchmark::State& state)
{
    const Reply built = reply(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto list = rt::ArrayCollection::create();
        for (const rt::Value& record : built.records)
            list->addItem(record);
        benchmark::DoNotOptimize(list->length());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CopyIntoACollection)->Arg(10000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_FoldReplies(benchmark::State& state)
{
    rt::Log::setLevel(rt::LogLevel::Warn);
    const Reply built = reply(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto folded = os::zarn::comment::CommentListController::foldReplies(built.records);
        if (folded->length() != static_cast<int>(built.topLevel.size()))
            state.SkipWithError("the fold lost or kept replies");
        // A folded comment carries its reply's text: the next round starts from the server's records again.
        state.PauseTiming();
        for (const rt::Value& record : built.topLevel)
            record.set(PROPERTY, rt::Value::null());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FoldReplies)->Arg(10000)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("fold / copy, 10,000 records", "BM_FoldReplies/10000", "BM_CopyIntoACollection/10000");
        reporter.printRatio("fold / copy, 20,000 records", "BM_FoldReplies/20000", "BM_CopyIntoACollection/20000");
    });
}
