// XML parse and markup out on a generated document of about 1 MB: the
// runtime's tree against pugixml's own parse of the same bytes, side by side.
// The ratios are printed after the table.

#include "rt/xml/Xml.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdio>
#include <sstream>
#include <string>

namespace {

// Records shaped like the application's: attributes, short texts, nesting,
// escapes and Chinese text.
const QByteArray& document()
{
    static const QByteArray text = [] {
        QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<collection name=\"bench\">\n";
        for (int i = 0; out.size() < 1024 * 1024; ++i) {
            const QByteArray n = QByteArray::number(i);
            out += "  <entity id=\"" + n + "\" classification=\"article\" label=\"条目 " + n + " &amp; more\" size=\"" +
                   QByteArray::number(i * 37 % 10007) +
                   "\">\n"
                   "    <meta><field name=\"title\" type=\"string\"/><field name=\"date\" type=\"date\"/></meta>\n"
                   "    <title>城市之声 新闻 " +
                   n +
                   "</title>\n"
                   "    <description>Line &lt;" +
                   n +
                   "&gt; with text that runs for a while</description>\n"
                   "    <attachments><attachment url=\"http://example.org/f/" +
                   n + ".jpg\"/><attachment url=\"http://example.org/f/" + n +
                   ".mp3\"/></attachments>\n"
                   "  </entity>\n";
        }
        out += "</collection>\n";
        return out;
    }();
    return text;
}

void BM_PugixmlParse(benchmark::State& state)
{
    const QByteArray& text = document();
    for (auto _ : state) {
        pugi::xml_document doc;
        const pugi::xml_parse_result result =
            doc.load_buffer(text.constData(), static_cast<size_t>(text.size()),
                            pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(doc.first_child());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_PugixmlParse)->Unit(benchmark::kMillisecond);

void BM_XmlParse(benchmark::State& state)
{
    const QByteArray& text = document();
    for (auto _ : state) {
        rt::XmlPtr x = rt::Xml::parseUtf8(text);
        benchmark::DoNotOptimize(x.get());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_XmlParse)->Unit(benchmark::kMillisecond);

// From text, as callers that hold a QString parse.
void BM_XmlParseString(benchmark::State& state)
{
    const QString text = QString::fromUtf8(document());
    for (auto _ : state) {
        rt::XmlPtr x = rt::Xml::parse(text);
        benchmark::DoNotOptimize(x.get());
    }
    state.SetBytesProcessed(state.iterations() * document().size());
}
BENCHMARK(BM_XmlParseString)->Unit(benchmark::kMillisecond);

void BM_PugixmlSave(benchmark::State& state)
{
    pugi::xml_document doc;
    doc.load_buffer(document().constData(), static_cast<size_t>(document().size()));
    for (auto _ : state) {
        std::ostringstream out;
        doc.save(out, "  ");
        benchmark::DoNotOptimize(out.str().size());
    }
}
BENCHMARK(BM_PugixmlSave)->Unit(benchmark::kMillisecond);

void BM_XmlToXMLString(benchmark::State& state)
{
    const rt::XmlPtr x = rt::Xml::parseUtf8(document());
    for (auto _ : state) {
        const QString out = x->toXMLString();
        benchmark::DoNotOptimize(out.size());
    }
}
BENCHMARK(BM_XmlToXMLString)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::printf("document: %lld bytes\n", static_cast<long long>(document().size()));
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("rt::Xml parse / pugixml parse", "BM_XmlParse", "BM_PugixmlParse");
    reporter.printRatio("rt::Xml parse from QString / pugixml parse", "BM_XmlParseString", "BM_PugixmlParse");
    reporter.printRatio("toXMLString / pugixml save", "BM_XmlToXMLString", "BM_PugixmlSave");
    benchmark::Shutdown();
    return 0;
}
