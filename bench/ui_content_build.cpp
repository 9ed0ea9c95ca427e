// Building a content of 500 items from its description: the description is
// read, and the content controller asks the item factory for each child,
// reads the child's element into the child's own metamodel, gives it its
// properties and adds it. The second case builds the same content again, as
// a content does whenever its children list changes (the children are made
// afresh from their live metamodels). The anchor makes 500 bare toolkit
// groups and adds them to a group: what the toolkit alone costs for the
// same tree. The program ends with the ratios.

#include "RatioReporter.h"
#include "os/kernel/data/IXmlAware.h"
#include "os/ui/UiClasses.h"
#include "os/ui/mvc/ItemFactory.h"
#include "os/ui/mvc/controller/ContentController.h"
#include "os/ui/mvc/view/Content.h"
#include "rt/core/Dictionary.h"
#include "rt/log/Log.h"
#include "rt/xml/Xml.h"
#include "tk/containers/Group.h"

#include <benchmark/benchmark.h>

namespace {

using os::ui::mvc::ItemFactory;
using os::ui::mvc::view::Content;

constexpr int ITEMS = 500;

QString description()
{
    QString markup = QStringLiteral("<view name=\"list\"><items>");
    for (int i = 0; i < ITEMS; ++i)
        markup +=
            QStringLiteral("<label class=\"label\" name=\"item%1\" label=\"第%1条\" width=\"320\" height=\"44\"/>")
                .arg(i);
    return markup + QStringLiteral("</items></view>");
}

std::shared_ptr<ItemFactory> itemFactory()
{
    auto factory = rt::make<ItemFactory>();
    const auto kinds = rt::make<rt::Dictionary>();
    kinds->set(rt::Value(QStringLiteral("label")), rt::Value(QStringLiteral("os.ui.mvc.view.Content")));
    factory->setTypes(rt::Value(kinds));
    return factory;
}

std::shared_ptr<Content> content(const QString& markup, const std::shared_ptr<ItemFactory>& factory)
{
    auto made = rt::make<Content>();
    made->metamodel().as<os::kernel::data::IXmlAware>()->setXML(rt::Xml::parse(markup));
    made->contentController()->setItemFactory(rt::toValue(factory));
    made->setBuildable(true);
    return made;
}

void setUp()
{
    os::ui::registerUiClasses();
    rt::Log::setLevel(rt::LogLevel::Warn);
}

void BM_AddBareGroups(benchmark::State& state)
{
    setUp();
    for (auto _ : state) {
        auto holder = rt::make<tk::Group>();
        for (int i = 0; i < ITEMS; ++i) {
            auto child = rt::make<tk::Group>();
            child->setName(QStringLiteral("item%1").arg(i));
            child->setWidth(320);
            child->setHeight(44);
            holder->addElement(child);
        }
        benchmark::DoNotOptimize(holder);
    }
    state.SetItemsProcessed(state.iterations() * ITEMS);
}
BENCHMARK(BM_AddBareGroups)->Unit(benchmark::kMillisecond);

void BM_BuildContent(benchmark::State& state)
{
    setUp();
    const QString markup = description();
    const auto factory = itemFactory();
    for (auto _ : state) {
        const auto built = content(markup, factory);
        built->validateView();
        if (built->numElements() != ITEMS)
            state.SkipWithError("items were lost");
    }
    state.SetItemsProcessed(state.iterations() * ITEMS);
}
BENCHMARK(BM_BuildContent)->Unit(benchmark::kMillisecond);

void BM_RebuildContent(benchmark::State& state)
{
    setUp();
    const auto built = content(description(), itemFactory());
    built->validateView();
    const auto controller = built->contentController();
    auto* content = dynamic_cast<os::ui::mvc::controller::ContentController*>(controller.get());
    for (auto _ : state) {
        content->buildView(rt::Value(true));
        if (built->numElements() != ITEMS)
            state.SkipWithError("items were lost");
    }
    state.SetItemsProcessed(state.iterations() * ITEMS);
}
BENCHMARK(BM_RebuildContent)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("build of 500 items vs bare groups", "BM_BuildContent", "BM_AddBareGroups");
        reporter.printRatio("rebuild of 500 items vs bare groups", "BM_RebuildContent", "BM_AddBareGroups");
    });
}
