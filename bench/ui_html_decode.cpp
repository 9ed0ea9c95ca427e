// What decoding a rich text's entities costs: HtmlUtil::decodeXML over
// 100 KB of escaped HTML (22 passes of the entity table), against one
// QString::replace pass over the same text (the anchor).

#include "RatioReporter.h"
#include "os/ui/util/HtmlUtil.h"

#include <benchmark/benchmark.h>

namespace {

QString escapedPage()
{
    const QString paragraph = QStringLiteral(
        "&lt;p&gt;城市之声&nbsp;FM&ndash;早间新闻&hellip;&lt;b&gt;天气&lt;/b&gt;&quot;晴&quot;&lt;/p&gt;\n");
    QString page;
    while (page.size() * 2 < 100 * 1024)
        page += paragraph;
    return page;
}

void BM_DecodeXML100KB(benchmark::State& state)
{
    const QString page = escapedPage();
    const auto util = os::ui::util::HtmlUtil::getInstance();
    for (auto _ : state)
        benchmark::DoNotOptimize(util->decodeXML(page));
}
BENCHMARK(BM_DecodeXML100KB);

void BM_OneReplacePass100KB(benchmark::State& state)
{
    const QString page = escapedPage();
    for (auto _ : state) {
        QString copy = page;
        benchmark::DoNotOptimize(copy.replace(QStringLiteral("&lt;"), QStringLiteral("<")));
    }
}
BENCHMARK(BM_OneReplacePass100KB);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("decodeXML vs one replace pass", "BM_DecodeXML100KB", "BM_OneReplacePass100KB");
    });
}
