// Chart descriptions and cubes from outside: any XML read as a description
// (by its `type`) and as a cube, written, and read and written again, must
// neither throw nor crash, and every written form reads back.

#include "FuzzDocument.h"
#include "os/kernel/lang/ApplicationContext.h"
#include "os/ui/UiClasses.h"
#include "os/ui/olap/Cube.h"
#include "os/ui/olap/chart/ChartFactory.h"
#include "rt/log/Log.h"
#include "rt/xml/Xml.h"

#include <cstddef>
#include <cstdint>

namespace {

// Read, written, then read and written twice more: every writing reads
// back. The markup itself is not compared: a chart's meta fields (a pie
// chart's name and value fields) change places from one writing to the next.
template <class Read>
void readWriteRead(const rt::XmlPtr& document, Read read)
{
    const auto first = read(document->copy());
    if (!first)
        return;
    const auto second = read(rt::Xml::parse(first->getXML()->toXMLString()));
    if (!second)
        __builtin_trap();
    const auto third = read(rt::Xml::parse(second->getXML()->toXMLString()));
    if (!third)
        __builtin_trap();
    (void)third->getXML()->toXMLString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        os::ui::registerUiClasses();
        rt::Log::setLevel(rt::LogLevel::Off);
        // The descriptions' actions are made by the application context's action factory.
        os::kernel::lang::ApplicationContext::getInstance()->load();
        return true;
    }();
    (void)ready;
    const rt::XmlPtr document = fuzzing::documentElementOf(data, size);
    if (!document)
        return 0;
    readWriteRead(document, [](const rt::XmlPtr& element) {
        return os::ui::olap::chart::ChartFactory::getInstance()->createChartXML(element);
    });
    readWriteRead(document, [](const rt::XmlPtr& element) {
        const auto cube = rt::make<os::ui::olap::Cube>();
        cube->setXML(element);
        return cube;
    });
    return 0;
}
