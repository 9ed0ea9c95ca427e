// JSON parse and stringify of a generated text of about 1 MB: the runtime's
// values straight from RapidJSON's SAX reader, against RapidJSON's own DOM
// parse and write of the same text. The ratios are printed after the table.

#include "rt/json/Json.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>

namespace {

// Records shaped like the application's settings and list replies: numbers,
// short texts with Chinese, nested objects, arrays, booleans and nulls.
const QByteArray& document()
{
    static const QByteArray text = [] {
        QByteArray out = "[";
        for (int i = 0; out.size() < 1024 * 1024; ++i) {
            const QByteArray n = QByteArray::number(i);
            if (i)
                out += ",";
            out += "{\"id\":" + n + ",\"title\":\"城市之声 新闻 " + n + "\",\"score\":" + QByteArray::number(i * 0.25) +
                   ",\"tags\":[\"news\",\"radio\",\"" + n +
                   "\"],\"active\":true,\"meta\":{\"width\":640,\"height\":480,\"url\":\"http://example.org/f/" + n +
                   ".jpg\"},\"note\":null,\"ratio\":1.0e-3}";
        }
        out += "]";
        return out;
    }();
    return text;
}

void BM_RapidJsonDomParse(benchmark::State& state)
{
    const QByteArray& text = document();
    for (auto _ : state) {
        rapidjson::Document doc;
        doc.Parse<rapidjson::kParseFullPrecisionFlag>(text.constData(), static_cast<size_t>(text.size()));
        benchmark::DoNotOptimize(doc.Size());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_RapidJsonDomParse)->Unit(benchmark::kMillisecond);

void BM_JsonParse(benchmark::State& state)
{
    const QString text = QString::fromUtf8(document());
    for (auto _ : state) {
        const rt::Value v = rt::Json::parse(text);
        benchmark::DoNotOptimize(v.objectPtr());
    }
    state.SetBytesProcessed(state.iterations() * document().size());
}
BENCHMARK(BM_JsonParse)->Unit(benchmark::kMillisecond);

// From UTF-8 bytes, as text read from a file or a reply arrives.
void BM_JsonParseUtf8(benchmark::State& state)
{
    const QByteArray& text = document();
    for (auto _ : state) {
        const rt::Value v = rt::Json::parse(QString::fromUtf8(text));
        benchmark::DoNotOptimize(v.objectPtr());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_JsonParseUtf8)->Unit(benchmark::kMillisecond);

void BM_RapidJsonDomWrite(benchmark::State& state)
{
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseFullPrecisionFlag>(document().constData(), static_cast<size_t>(document().size()));
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        doc.Accept(writer);
        benchmark::DoNotOptimize(buffer.GetSize());
    }
    state.SetBytesProcessed(state.iterations() * document().size());
}
BENCHMARK(BM_RapidJsonDomWrite)->Unit(benchmark::kMillisecond);

void BM_JsonStringify(benchmark::State& state)
{
    const rt::Value value = rt::Json::parse(QString::fromUtf8(document()));
    for (auto _ : state) {
        const QString out = rt::Json::stringify(value);
        benchmark::DoNotOptimize(out.size());
    }
    state.SetBytesProcessed(state.iterations() * document().size());
}
BENCHMARK(BM_JsonStringify)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::printf("document: %lld bytes\n", static_cast<long long>(document().size()));
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("rt::Json parse / RapidJSON DOM parse", "BM_JsonParse", "BM_RapidJsonDomParse");
    reporter.printRatio("rt::Json parse from UTF-8 / RapidJSON DOM parse", "BM_JsonParseUtf8", "BM_RapidJsonDomParse");
    reporter.printRatio("rt::Json stringify / RapidJSON DOM write", "BM_JsonStringify", "BM_RapidJsonDomWrite");
    benchmark::Shutdown();
    return 0;
}
