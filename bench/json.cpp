// JSON parse and stringify of a generated text of about 1 MB (and 8 MB, to
// show that the cost grows linearly): the runtime's values straight from
// RapidJSON's SAX reader, against RapidJSON's own DOM parse and write of the
// same text, as UTF-8 and as UTF-16 (the runtime's text is UTF-16, so that is
// the like-for-like anchor). Each builds and frees its tree inside the timed
// loop. The ratios are printed after the table.

#include "rt/json/Json.h"

#include "RatioReporter.h"
#include "ScaledDocument.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>

namespace {

// Records shaped like the application's settings and list replies: numbers,
// short texts with Chinese, nested objects, arrays, booleans and nulls;
// `megabytes` of them.
QByteArray makeDocument(int megabytes)
{
    QByteArray out = "[";
    for (int i = 0; out.size() < megabytes * 1024 * 1024; ++i) {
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
}

const QByteArray& document(int megabytes = 1)
{
    return scaledDocument<makeDocument>(megabytes);
}

const QString& documentText(int megabytes = 1)
{
    static const QString one = QString::fromUtf8(document(1));
    static const QString eight = QString::fromUtf8(document(8));
    return megabytes == 8 ? eight : one;
}

int megabytes(const benchmark::State& state)
{
    return static_cast<int>(state.range(0));
}

void BM_RapidJsonDomParse(benchmark::State& state)
{
    const QByteArray& text = document(megabytes(state));
    for (auto _ : state) {
        rapidjson::Document doc;
        doc.Parse<rapidjson::kParseFullPrecisionFlag>(text.constData(), static_cast<size_t>(text.size()));
        benchmark::DoNotOptimize(doc.Size());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_RapidJsonDomParse)->Arg(1)->Unit(benchmark::kMillisecond);

// The same text as UTF-16 code units, which is what the runtime parses.
void BM_RapidJsonUtf16DomParse(benchmark::State& state)
{
    const QString& text = documentText(megabytes(state));
    using Document = rapidjson::GenericDocument<rapidjson::UTF16<char16_t>>;
    for (auto _ : state) {
        Document doc;
        // The text is NUL-terminated; the overload with a length does not take UTF-16.
        doc.Parse<rapidjson::kParseFullPrecisionFlag>(reinterpret_cast<const char16_t*>(text.utf16()));
        benchmark::DoNotOptimize(doc.Size());
    }
    state.SetBytesProcessed(state.iterations() * document(megabytes(state)).size());
}
BENCHMARK(BM_RapidJsonUtf16DomParse)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_JsonParse(benchmark::State& state)
{
    const QString& text = documentText(megabytes(state));
    for (auto _ : state) {
        const rt::Value v = rt::Json::parse(text);
        benchmark::DoNotOptimize(v.objectPtr());
    }
    state.SetBytesProcessed(state.iterations() * document(megabytes(state)).size());
}
BENCHMARK(BM_JsonParse)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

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
    const rt::Value value = rt::Json::parse(documentText());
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
    std::printf("document: %lld bytes (and %lld)\n", static_cast<long long>(document(1).size()),
                static_cast<long long>(document(8).size()));
    documentText(); // made before any timing
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("rt::Json parse / RapidJSON UTF-16 DOM parse", "BM_JsonParse/1", "BM_RapidJsonUtf16DomParse/1");
    reporter.printRatio("rt::Json parse / RapidJSON DOM parse", "BM_JsonParse/1", "BM_RapidJsonDomParse/1");
    reporter.printRatio("rt::Json parse from UTF-8 / RapidJSON DOM parse", "BM_JsonParseUtf8",
                        "BM_RapidJsonDomParse/1");
    reporter.printRatio("rt::Json stringify / RapidJSON DOM write", "BM_JsonStringify", "BM_RapidJsonDomWrite");
    reporter.printRatio("rt::Json parse x8 / x1", "BM_JsonParse/8", "BM_JsonParse/1");
    reporter.printRatio("RapidJSON UTF-16 DOM parse x8 / x1", "BM_RapidJsonUtf16DomParse/8",
                        "BM_RapidJsonUtf16DomParse/1");
    benchmark::Shutdown();
    return 0;
}
