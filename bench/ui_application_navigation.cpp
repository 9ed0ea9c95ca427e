// The application element as screens use it: 1,000 getNavigation calls on a
// tree of 500 entries (20 menus of 24 entries), first on a freshly read
// metamodel (every first lookup of a path builds an entry; the lookups share
// one writing of the metamodel) and then again (every call answered by the
// cache); the same paths resolved over the XML alone are the anchor. The
// first lookups and the anchor also run on a tree eight times as large
// (x8: 160 menus, 8,000 calls). And reading an application element of about
// 1 MB, against parsing its markup alone.

#include "RatioReporter.h"
#include "os/ui/UiClasses.h"
#include "os/ui/application/ApplicationMetamodel.h"
#include "rt/log/Log.h"
#include "rt/xml/Xml.h"

#include <benchmark/benchmark.h>

namespace {

using os::ui::application::ApplicationMetamodel;

constexpr int MENUS = 20;
constexpr int ENTRIES_PER_MENU = 24; // 20 menus + 480 entries = 500 entries

QString treeMarkup(int menus, int entriesPerMenu, int modelsAndViews = 0)
{
    QString markup = QStringLiteral("<application name=\"vesk\" classification=\"qiv\" domain=\"vesk\" path=\"p\" "
                                    "server=\"http://s/vesk\" label=\"Vesk+\"><navigations>");
    for (int m = 0; m < menus; ++m) {
        markup += QStringLiteral("<navigation name=\"menu%1\" label=\"栏目 %1\" icon=\"{&quot;text&quot;:&quot;61441"
                                 "&quot;}\">")
                      .arg(m);
        for (int e = 0; e < entriesPerMenu; ++e)
            markup += QStringLiteral("<navigation name=\"entry%1\" label=\"条目 %1\" view=\"news\" target=\"main\" "
                                     "width=\"100\" context=\"{&quot;authentication&quot;:true}\"/>")
                          .arg(e);
        markup += QStringLiteral("</navigation>");
    }
    markup += QStringLiteral("</navigations><models>");
    for (int i = 0; i < modelsAndViews; ++i)
        markup += QStringLiteral("<model name=\"model%1\" type=\"query\" uri=\"d/m/%1\"><model name=\"part\"/></model>")
                      .arg(i);
    markup += QStringLiteral("</models><views>");
    for (int i = 0; i < modelsAndViews; ++i)
        markup += QStringLiteral("<view name=\"view%1\" layout=\"form\" label=\"视图 %1\"><items><item name=\"a\" "
                                 "class=\"tk.controls.Label\"/></items></view>")
                      .arg(i);
    return markup + QStringLiteral("</views></application>");
}

// 1,000 paths (per 20 menus): every entry by its plain path and by its path
// with a leading "/", which the cache keeps apart.
QStringList paths(int menus = MENUS)
{
    QStringList out;
    for (int m = 0; m < menus; ++m) {
        out << QStringLiteral("menu%1").arg(m) << QStringLiteral("/menu%1").arg(m);
        for (int e = 0; e < ENTRIES_PER_MENU; ++e)
            out << QStringLiteral("menu%1/entry%2").arg(m).arg(e) << QStringLiteral("/menu%1/entry%2").arg(m).arg(e);
    }
    return out;
}

std::shared_ptr<ApplicationMetamodel> readTree(const QString& markup)
{
    const auto metamodel = rt::make<ApplicationMetamodel>();
    metamodel->setXML(rt::Xml::parse(markup));
    return metamodel;
}

void setUp()
{
    os::ui::registerUiClasses();
    rt::Log::setLevel(rt::LogLevel::Warn);
}

void BM_PathsOverXmlOnly(benchmark::State& state)
{
    setUp();
    const int menus = static_cast<int>(state.range(0)) * MENUS;
    const auto metamodel = readTree(treeMarkup(menus, ENTRIES_PER_MENU));
    const rt::XmlPtr scope = metamodel->getXML()->firstChild(ApplicationMetamodel::NAVIGATIONS);
    const QStringList all = paths(menus);
    for (auto _ : state)
        for (const QString& path : all)
            benchmark::DoNotOptimize(metamodel->getNavigationXML(path, scope));
}
BENCHMARK(BM_PathsOverXmlOnly)->ArgName("x")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_GetNavigationFirst(benchmark::State& state)
{
    setUp();
    const int menus = static_cast<int>(state.range(0)) * MENUS;
    const QString markup = treeMarkup(menus, ENTRIES_PER_MENU);
    const QStringList all = paths(menus);
    std::shared_ptr<ApplicationMetamodel> metamodel;
    for (auto _ : state) {
        // The previous turn's metamodel is torn down and the next one read
        // outside the timed part: the anchor has neither.
        state.PauseTiming();
        metamodel.reset();
        metamodel = readTree(markup);
        state.ResumeTiming();
        for (const QString& path : all)
            benchmark::DoNotOptimize(metamodel->getNavigation(path));
    }
}
BENCHMARK(BM_GetNavigationFirst)->ArgName("x")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_GetNavigationCached(benchmark::State& state)
{
    setUp();
    const auto metamodel = readTree(treeMarkup(MENUS, ENTRIES_PER_MENU));
    const QStringList all = paths();
    for (const QString& path : all)
        metamodel->getNavigation(path);
    for (auto _ : state)
        for (const QString& path : all)
            benchmark::DoNotOptimize(metamodel->getNavigation(path));
}
BENCHMARK(BM_GetNavigationCached)->Unit(benchmark::kMillisecond);

// About 1 MB of markup: 1,920 navigation entries, 4,000 model and 4,000 view descriptions.
const QString& largeMarkup()
{
    static const QString markup = treeMarkup(80, 24, 4000);
    return markup;
}

void BM_ParseLargeOnly(benchmark::State& state)
{
    setUp();
    state.counters["bytes"] = static_cast<double>(largeMarkup().toUtf8().size());
    for (auto _ : state)
        benchmark::DoNotOptimize(rt::Xml::parse(largeMarkup()));
}
BENCHMARK(BM_ParseLargeOnly)->Unit(benchmark::kMillisecond);

void BM_ReadLargeApplication(benchmark::State& state)
{
    setUp();
    for (auto _ : state)
        benchmark::DoNotOptimize(readTree(largeMarkup()));
}
BENCHMARK(BM_ReadLargeApplication)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("getNavigation first / over XML only", "BM_GetNavigationFirst/x:1",
                            "BM_PathsOverXmlOnly/x:1");
        reporter.printRatio("getNavigation first x8 / over XML only x8", "BM_GetNavigationFirst/x:8",
                            "BM_PathsOverXmlOnly/x:8");
        reporter.printRatio("getNavigation first, x8 over x1", "BM_GetNavigationFirst/x:8",
                            "BM_GetNavigationFirst/x:1");
        reporter.printRatio("getNavigation cached / over XML only", "BM_GetNavigationCached",
                            "BM_PathsOverXmlOnly/x:1");
        reporter.printRatio("read 1 MB element / parse only", "BM_ReadLargeApplication", "BM_ParseLargeOnly");
    });
}
