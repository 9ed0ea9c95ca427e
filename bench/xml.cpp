// XML parse and markup out on a generated document of about 1 MB (and 8 MB,
// to show that the cost grows linearly): the runtime's tree against pugixml's
// own parse and save of the same bytes, side by side, each with the teardown
// of what it built inside the timed loop. Then elements with 1k, 10k and
// 100k attributes (plain, or each in a namespace declared on the element):
// parse, copy, equality and markup out. The ratios are printed after the table.

#include "rt/xml/Xml.h"

#include "RatioReporter.h"
#include "ScaledDocument.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdio>
#include <sstream>
#include <string>

namespace {

// Records shaped like the application's: attributes, short texts, nesting,
// escapes and Chinese text; `megabytes` of them.
QByteArray makeDocument(int megabytes)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<collection name=\"bench\">\n";
    // The size is checked before a record is added, so the document reaches at least the asked
    // size and exceeds it by less than one record and the closing tag.
    for (int i = 0; out.size() < megabytes * 1024 * 1024; ++i) {
        const QByteArray n = QByteArray::number(i);
        // Only the number changes from record to record, so the shape stays the same at every
        // size. The size attribute wraps at 10007: record 300 gets 11100 % 10007 = 1093.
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
}

// Gives both parsers the same bytes. Callers hold the reference through their timed loop, so they
// must not expect a copy of their own.
const QByteArray& document(int megabytes = 1)
{
    return scaledDocument<makeDocument>(megabytes);
}

void BM_PugixmlParse(benchmark::State& state)
{
    const QByteArray& text = document(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The document lives inside the pass, so freeing its nodes is timed too. With
        // parse_default pugixml keeps no node for the XML declaration, so first_child is the
        // collection element.
        pugi::xml_document doc;
        const pugi::xml_parse_result result =
            doc.load_buffer(text.constData(), static_cast<size_t>(text.size()),
                            pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(doc.first_child());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_PugixmlParse)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_XmlParse(benchmark::State& state)
{
    const QByteArray& text = document(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        rt::XmlPtr x = rt::Xml::parseUtf8(text);
        benchmark::DoNotOptimize(x.get());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_XmlParse)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// From text, as callers that hold a QString parse.
void BM_XmlParseString(benchmark::State& state)
{
    // The conversion from UTF-8 happens once, before timing, so only the parse from QString is
    // measured.
    const QString text = QString::fromUtf8(document());
    for (auto _ : state) {
        rt::XmlPtr x = rt::Xml::parse(text);
        benchmark::DoNotOptimize(x.get());
    }
    // Counts the UTF-8 size and not the two bytes a QString takes per code unit, so the rate can
    // be compared with that of BM_XmlParse.
    state.SetBytesProcessed(state.iterations() * document().size());
}
BENCHMARK(BM_XmlParseString)->Unit(benchmark::kMillisecond);

void BM_PugixmlSave(benchmark::State& state)
{
    const QByteArray& text = document(static_cast<int>(state.range(0)));
    pugi::xml_document doc;
    // Parsed once outside the loop; the passes time the save alone, with a fresh stream each so
    // that the output does not pile up.
    doc.load_buffer(text.constData(), static_cast<size_t>(text.size()));
    for (auto _ : state) {
        std::ostringstream out;
        doc.save(out, "  ");
        benchmark::DoNotOptimize(out.str().size());
    }
}
BENCHMARK(BM_PugixmlSave)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_XmlToXMLString(benchmark::State& state)
{
    // The tree is built before the loop and freed after it, so a pass covers only making the
    // markup and releasing the string.
    const rt::XmlPtr x = rt::Xml::parseUtf8(document(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        const QString out = x->toXMLString();
        benchmark::DoNotOptimize(out.size());
    }
}
BENCHMARK(BM_XmlToXMLString)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// One element with `count` attributes; with `namespaced`, each attribute in a
// namespace of its own, declared on the element.
QByteArray manyAttributes(int count, bool namespaced)
{
    QByteArray out = "<r";
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        // For 7 this adds xmlns:p7="urn:7" p7:a="7" when namespaced, and a7="7" when plain. The
        // namespaced attributes all share the local name a, so only their namespace tells them
        // apart, while the plain ones differ by name.
        out +=
            namespaced ? " xmlns:p" + n + "=\"urn:" + n + "\" p" + n + ":a=\"" + n + "\"" : " a" + n + "=\"" + n + "\"";
    }
    out += "/>";
    return out;
}

// Runs each count plain and namespaced, six runs per benchmark. The argument names become part of
// the run names, as in BM_ManyAttributesParse/attributes:1000/namespaced:0, and main builds the
// same names for its ratios, so the two must change together.
void manyAttributeArgs(benchmark::internal::Benchmark* b)
{
    for (const int count : {1000, 10000, 100000}) {
        b->Args({count, 0});
        b->Args({count, 1});
    }
    b->ArgNames({"attributes", "namespaced"})->Unit(benchmark::kMillisecond);
}

void BM_ManyAttributesParse(benchmark::State& state)
{
    const QByteArray text = manyAttributes(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        rt::XmlPtr x = rt::Xml::parseUtf8(text);
        benchmark::DoNotOptimize(x.get());
    }
}
BENCHMARK(BM_ManyAttributesParse)->Apply(manyAttributeArgs);

void BM_ManyAttributesCopy(benchmark::State& state)
{
    const rt::XmlPtr x = rt::Xml::parseUtf8(manyAttributes(static_cast<int>(state.range(0)), state.range(1) != 0));
    for (auto _ : state) {
        // The copy is dropped at the end of the pass, so its release is timed along with its
        // making.
        rt::XmlPtr copy = x->copy();
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(BM_ManyAttributesCopy)->Apply(manyAttributeArgs);

void BM_ManyAttributesEquals(benchmark::State& state)
{
    const rt::XmlPtr x = rt::Xml::parseUtf8(manyAttributes(static_cast<int>(state.range(0)), state.range(1) != 0));
    // Comparing with a copy means there is no difference to stop at, so the comparison cannot end
    // early on a mismatch.
    const rt::XmlPtr copy = x->copy();
    for (auto _ : state)
        benchmark::DoNotOptimize(x->equals(*copy));
}
BENCHMARK(BM_ManyAttributesEquals)->Apply(manyAttributeArgs);

void BM_ManyAttributesWrite(benchmark::State& state)
{
    const rt::XmlPtr x = rt::Xml::parseUtf8(manyAttributes(static_cast<int>(state.range(0)), state.range(1) != 0));
    for (auto _ : state) {
        const QString out = x->toXMLString();
        benchmark::DoNotOptimize(out.size());
    }
}
BENCHMARK(BM_ManyAttributesWrite)->Apply(manyAttributeArgs);

} // namespace

int main(int argc, char** argv)
{
    // Initialize takes the library's own flags out of argv; anything left over is reported as
    // unknown and ends the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::printf("document: %lld bytes (and %lld)\n", static_cast<long long>(document(1).size()),
                static_cast<long long>(document(8).size()));
    // The same reporter must receive the runs and print the ratios, since printRatio refers to
    // runs by their names.
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("rt::Xml parse / pugixml parse", "BM_XmlParse/1", "BM_PugixmlParse/1");
    reporter.printRatio("rt::Xml parse from QString / pugixml parse", "BM_XmlParseString", "BM_PugixmlParse/1");
    reporter.printRatio("toXMLString / pugixml save", "BM_XmlToXMLString/1", "BM_PugixmlSave/1");
    // The x8 / x1 ratios test for linear cost: about 8 means time grows with size, and clearly
    // more means it grows faster.
    reporter.printRatio("rt::Xml parse x8 / x1", "BM_XmlParse/8", "BM_XmlParse/1");
    reporter.printRatio("toXMLString x8 / x1", "BM_XmlToXMLString/8", "BM_XmlToXMLString/1");
    reporter.printRatio("pugixml parse x8 / x1", "BM_PugixmlParse/8", "BM_PugixmlParse/1");
    // For Copy and "1" this divides BM_ManyAttributesCopy/attributes:100000/namespaced:1 by the
    // 10000 run. Ten times the attributes should give about 10 if the cost is linear, and near 100
    // if it is quadratic.
    for (const char* step : {"Parse", "Copy", "Equals", "Write"}) {
        for (const char* namespaced : {"0", "1"}) {
            const std::string prefix = std::string("BM_ManyAttributes") + step + "/attributes:";
            const std::string suffix = std::string("/namespaced:") + namespaced;
            const std::string label =
                std::string("many attributes, ") + step + (*namespaced == '1' ? " (namespaced)" : "") + ", 100k / 10k";
            reporter.printRatio(label.c_str(), prefix + "100000" + suffix, prefix + "10000" + suffix);
        }
    }
    benchmark::Shutdown();
    return 0;
}
