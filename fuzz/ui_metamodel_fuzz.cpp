// Component descriptions from outside: any XML read into a content
// metamodel and into a view model must neither throw nor crash, and what
// they write back must be stable (a second write gives the same markup).

#include "FuzzDocument.h"
#include "os/ui/UiClasses.h"
#include "os/ui/mvc/model/ContentMetamodel.h"
#include "os/ui/mvc/model/ViewModel.h"
#include "rt/log/Log.h"
#include "rt/xml/Xml.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

template <class Record>
void readAndWrite(const rt::XmlPtr& document)
{
    const auto record = rt::make<Record>();
    record->setXML(document->copy());
    const QString once = record->getXML()->toXMLString();
    if (record->getXML()->toXMLString() != once)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        os::ui::registerUiClasses();
        rt::Log::setLevel(rt::LogLevel::Off);
        return true;
    }();
    (void)ready;

    const rt::XmlPtr document = fuzzing::documentElementOf(data, size);
    if (!document)
        return 0;
    readAndWrite<os::ui::mvc::model::ContentMetamodel>(document);
    readAndWrite<os::ui::mvc::model::ViewModel>(document);
    return 0;
}
