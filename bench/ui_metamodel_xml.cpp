// Reading and writing a `views` tree of 2,000 component descriptions, as
// the application model's views are read at start-up and written back on
// save: content metamodels down to the leaves, each leaf an item metamodel.
// Parsing the same markup with the runtime's XML alone is the anchor.

#include "RatioReporter.h"
#include "os/ui/UiClasses.h"
#include "os/ui/mvc/model/ContentMetamodel.h"
#include "os/ui/mvc/model/ItemMetamodel.h"
#include "rt/collections/IList.h"
#include "rt/log/Log.h"
#include "rt/xml/Xml.h"

#include <benchmark/benchmark.h>

namespace {

using os::ui::mvc::model::ContentMetamodel;
using os::ui::mvc::model::ItemMetamodel;

constexpr int GROUPS = 40;
constexpr int ITEMS_PER_GROUP = 49; // 40 groups + 1,960 items = 2,000 descriptions

QString viewsMarkup()
{
    // This root view comes on top of the 2,000 counted descriptions. Its items element stays open
    // until the return below closes it.
    QString markup = QStringLiteral("<view name=\"home\" layout=\"form\" label=\"首页\"><items>");
    for (int g = 0; g < GROUPS; ++g) {
        markup += QStringLiteral("<view name=\"group%1\" layout=\"grid\" width=\"100\" backgroundColor=\"#f0f0f0\">"
                                 "<items>")
                      .arg(g);
        // Numbering restarts in each group, so names repeat across groups. Item 3 of group 2 gets
        // x 30 and y 10, and its 3 fills each %1: name, label and uri.
        for (int i = 0; i < ITEMS_PER_GROUP; ++i)
            markup += QStringLiteral("<item name=\"item%1\" class=\"tk.controls.Label\" label=\"条目 %1\" x=\"%2\" "
                                     "y=\"%3\" fontSize=\"14\" editable=\"true\" uri=\"d/a/item%1\"/>")
                          .arg(i)
                          .arg(i * 10)
                          .arg(g * 5);
        markup += QStringLiteral("</items></view>");
    }
    return markup + QStringLiteral("</items></view>");
}

// The tree as live metamodels, each group's items made item metamodels.
std::shared_ptr<ContentMetamodel> readTree(const rt::XmlPtr& root)
{
    // Works from the top down: setXML comes first, then children() yields a list whose entries are
    // still XML nodes. Each node is read into a metamodel that takes over the same index, so
    // length and order hold while looping. The lists are not handed back to their owners, so the
    // replacements count only if children() gives out the owner's own list.
    const auto home = rt::make<ContentMetamodel>();
    home->setXML(root);
    const rt::IListPtr groups = home->children();
    for (int g = 0; g < groups->length(); ++g) {
        const auto group = rt::make<ContentMetamodel>();
        group->setXML(groups->getItemAt(g).as<rt::Xml>());
        const rt::IListPtr items = group->children();
        for (int i = 0; i < items->length(); ++i) {
            const auto item = rt::make<ItemMetamodel>();
            item->setXML(items->getItemAt(i).as<rt::Xml>());
            items->setItemAt(rt::toValue(item), i);
        }
        groups->setItemAt(rt::toValue(group), g);
    }
    return home;
}

// Called at the top of each case, outside the timed loop, and again whenever the library reruns a
// case to settle its iteration count.
void setUp()
{
    os::ui::registerUiClasses();
    rt::Log::setLevel(rt::LogLevel::Warn);
}

void BM_XmlParseOnly(benchmark::State& state)
{
    setUp();
    const QString markup = viewsMarkup();
    for (auto _ : state)
        benchmark::DoNotOptimize(rt::Xml::parse(markup));
}
BENCHMARK(BM_XmlParseOnly)->Unit(benchmark::kMillisecond);

void BM_MetamodelTreeRead(benchmark::State& state)
{
    setUp();
    const QString markup = viewsMarkup();
    // Parsing is timed here too, so every pass converts fresh nodes, not a list already holding
    // metamodels.
    for (auto _ : state)
        benchmark::DoNotOptimize(readTree(rt::Xml::parse(markup)));
}
BENCHMARK(BM_MetamodelTreeRead)->Unit(benchmark::kMillisecond);

void BM_MetamodelTreeWrite(benchmark::State& state)
{
    setUp();
    // Built once before timing, so the loop measures getXML alone on the same tree.
    const auto home = readTree(rt::Xml::parse(viewsMarkup()));
    for (auto _ : state)
        benchmark::DoNotOptimize(home->getXML());
}
BENCHMARK(BM_MetamodelTreeWrite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        // Includes the parse: 2.5 would mean the records add 1.5 parses.
        reporter.printRatio("read (parse + records) / parse", "BM_MetamodelTreeRead", "BM_XmlParseOnly");
        reporter.printRatio("write / parse", "BM_MetamodelTreeWrite", "BM_XmlParseOnly");
    });
}
