// Repeated reads of `xml` of a record with 1,000 children, as the application
// model's records are read at start-up: every read rewrites the record and
// each child into the elements they keep. Reading the same records from
// their document (setXML) is measured beside it.

#include "os/kernel/KernelClasses.h"
#include "os/kernel/lang/Bindable.h"
#include "os/kernel/lang/DataObject.h"
#include "rt/collections/IList.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/log/Log.h"

#include <benchmark/benchmark.h>

namespace {

using os::kernel::lang::Bindable;
using os::kernel::lang::DataObject;

constexpr int CHILDREN = 1000;

// A record shaped like a model: a properties object, children in a wrapper,
// and per child a text data attribute, a JSON context and one property.
std::shared_ptr<DataObject> shapedRecord()
{
    const auto record = rt::make<DataObject>();
    record->setChildrenClassification("children");
    record->setChildClassification("object");
    record->setChildFactory(DataObject::staticClass().value());
    record->setProperties(rt::Value(rt::make<Bindable>()));
    return record;
}

std::shared_ptr<DataObject> recordWithChildren()
{
    const auto record = shapedRecord();
    record->properties().set("title", "城市之声");
    for (int i = 0; i < CHILDREN; ++i) {
        const auto child = rt::make<DataObject>();
        child->setData(QStringLiteral("item %1").arg(i));
        child->setContext(rt::Value(rt::PlainObject::create({{"index", i}, {"kind", "article"}})));
        child->setProperties(rt::Value(rt::make<Bindable>()));
        child->properties().set("label", QStringLiteral("条目 %1").arg(i));
        record->children()->addItem(rt::Value(child));
    }
    return record;
}

void quiet()
{
    os::kernel::registerKernelClasses();
    rt::Log::setLevel(rt::LogLevel::Warn);
}

void BM_RecordXmlRead(benchmark::State& state)
{
    quiet();
    const auto record = recordWithChildren();
    benchmark::DoNotOptimize(record->getXML());
    for (auto _ : state)
        benchmark::DoNotOptimize(record->getXML());
    state.SetItemsProcessed(state.iterations() * CHILDREN);
}
BENCHMARK(BM_RecordXmlRead)->Unit(benchmark::kMillisecond);

void BM_RecordSetXml(benchmark::State& state)
{
    quiet();
    const QString markup = recordWithChildren()->getXML()->toXMLString();
    for (auto _ : state) {
        state.PauseTiming();
        const rt::XmlPtr document = rt::Xml::parse(markup);
        const auto record = shapedRecord();
        state.ResumeTiming();
        record->setXML(document);
        benchmark::DoNotOptimize(record->children()->length());
    }
    state.SetItemsProcessed(state.iterations() * CHILDREN);
}
BENCHMARK(BM_RecordSetXml)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
