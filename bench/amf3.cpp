// AMF3 decode and encode of 10,000 typed records under a registered class
// alias, as a large remoting result arrives; the same records as JSON text
// give a yardstick. Throughput counters per record and per byte, ratios after
// the table.

#include "rt/amf/Amf3.h"

#include "RatioReporter.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/dates/Date.h"
#include "rt/json/Json.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Both the length of the generated list and the factor behind the per-record counters, so changing
// it keeps the two in step.
constexpr int RECORDS = 10000;

// A record mixing number, text, flag, date and array fields, so one pass takes the codecs through
// several kinds of value.
class BenchRecord final : public rt::Object {
    RT_OBJECT
public:
    int id = 0;
    QString title;
    QString category;
    double score = 0;
    bool active = false;
    std::shared_ptr<rt::Date> created;
    std::shared_ptr<rt::Array> tags;
};

RT_DEFINE_CLASS(BenchRecord, "bench.amf::BenchRecord", b)
{
    b.base<rt::Object>()
        .field("id", &BenchRecord::id)
        .field("title", &BenchRecord::title)
        .field("category", &BenchRecord::category)
        .field("score", &BenchRecord::score)
        .field("active", &BenchRecord::active)
        .field("created", &BenchRecord::created)
        .field("tags", &BenchRecord::tags);
}

rt::Value records()
{
    // The alias is registered before any record exists. Since encoded() gets its input through
    // data(), which calls this, no encode or decode here can run ahead of it.
    rt::ClassRegistry::instance().registerClassAlias(QStringLiteral("com.example.BenchRecord"),
                                                     BenchRecord::staticClass());
    static const QString categories[] = {QStringLiteral("新闻"), QStringLiteral("音乐"), QStringLiteral("交通"),
                                         QStringLiteral("天气")};
    auto list = rt::Array::create();
    for (int i = 0; i < RECORDS; ++i) {
        auto r = rt::make<BenchRecord>();
        r->id = i;
        r->title = QStringLiteral("城市之声 节目 %1").arg(i);
        r->category = categories[i % 4];
        // Quarter steps are exact in binary, and every fourth score is whole: record 4 gets 1.0,
        // record 5 gets 1.25.
        r->score = i * 0.25;
        r->active = i % 3 == 0;
        r->created = rt::Date::create(1700000000000.0 + i * 60000.0);
        // The category text and "live" recur across records while titles are unique. AMF3 can
        // write a repeated string as a reference to its first occurrence, so this mix affects the
        // encoded size.
        r->tags = rt::Array::of({rt::Value(r->category), rt::Value(QStringLiteral("live"))});
        list->push(rt::Value(r));
    }
    return rt::Value(list);
}

const rt::Value& data()
{
    // Built on the first call and shared by all cases, which therefore work on the same records.
    static const rt::Value value = records();
    return value;
}

const QByteArray& encoded()
{
    static const QByteArray bytes = rt::Amf3::encode(data());
    return bytes;
}

void setCounters(benchmark::State& state, qsizetype bytes)
{
    // Called after the timing loop, when the iteration count is final: 20 iterations count as
    // 200,000 records.
    state.SetItemsProcessed(state.iterations() * RECORDS);
    state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_Amf3Decode(benchmark::State& state)
{
    // Fetched outside the loop, so a first call that has to build and encode the records is not
    // timed.
    const QByteArray& bytes = encoded();
    for (auto _ : state) {
        const rt::Value v = rt::Amf3::decode(bytes);
        benchmark::DoNotOptimize(v.objectPtr());
    }
    setCounters(state, bytes.size());
}
// All four cases report in milliseconds; the ratios divide the reported times without converting
// units, so these must stay alike.
BENCHMARK(BM_Amf3Decode)->Unit(benchmark::kMillisecond);

void BM_Amf3Encode(benchmark::State& state)
{
    const rt::Value& value = data();
    for (auto _ : state) {
        const QByteArray bytes = rt::Amf3::encode(value);
        benchmark::DoNotOptimize(bytes.size());
    }
    setCounters(state, encoded().size());
}
BENCHMARK(BM_Amf3Encode)->Unit(benchmark::kMillisecond);

void BM_JsonParseSameRecords(benchmark::State& state)
{
    const QString text = rt::Json::stringify(data());
    for (auto _ : state) {
        const rt::Value v = rt::Json::parse(text);
        benchmark::DoNotOptimize(v.objectPtr());
    }
    // Counted as UTF-8, where each Chinese character takes three bytes but only one QString unit.
    setCounters(state, text.toUtf8().size());
}
BENCHMARK(BM_JsonParseSameRecords)->Unit(benchmark::kMillisecond);

void BM_JsonStringifySameRecords(benchmark::State& state)
{
    const rt::Value& value = data();
    qsizetype size = 0;
    for (auto _ : state) {
        const QString text = rt::Json::stringify(value);
        size = text.size();
        benchmark::DoNotOptimize(size);
    }
    setCounters(state, size);
}
BENCHMARK(BM_JsonStringifySameRecords)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Asking for the size here builds the records and their encoding before any case runs, but
    // after bad arguments have ended the program.
    std::printf("%d typed records: %lld bytes of AMF3\n", RECORDS, static_cast<long long>(encoded().size()));
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must match the registered functions. A case filtered out on the command line has
    // no time, and its ratio line is left out.
    reporter.printRatio("AMF3 decode / AMF3 encode", "BM_Amf3Decode", "BM_Amf3Encode");
    reporter.printRatio("AMF3 decode / JSON parse of the same records", "BM_Amf3Decode", "BM_JsonParseSameRecords");
    reporter.printRatio("AMF3 encode / JSON stringify of the same records", "BM_Amf3Encode",
                        "BM_JsonStringifySameRecords");
    benchmark::Shutdown();
    return 0;
}
