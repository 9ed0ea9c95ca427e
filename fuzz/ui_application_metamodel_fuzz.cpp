// The application element from the server: any XML read into an application
// metamodel (and into a navigation entry) must neither throw nor crash,
// whatever its depth or width, the name-path lookups over it must answer, and
// once written the element must stay as it is on the next write.

#include "FuzzDocument.h"
#include "os/ui/UiClasses.h"
#include "os/ui/application/ApplicationMetamodel.h"
#include "os/ui/navigation/Navigation.h"
#include "rt/log/Log.h"
#include "rt/xml/Xml.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using os::ui::application::ApplicationMetamodel;
using os::ui::navigation::Navigation;

// The `name`s of the first elements of that name in the document, and the
// paths made of two of them, as a caller would look them up.
QStringList pathsOf(const rt::XmlPtr& document, const QString& element)
{
    QStringList names;
    const rt::XmlListPtr found = document->descendants(element);
    for (qsizetype i = 0; i < found->length() && names.size() < 6; ++i)
        names << found->at(i)->attribute(QStringLiteral("name"));
    QStringList paths = names;
    for (qsizetype i = 1; i < names.size(); ++i)
        paths << names[i - 1] + u'/' + names[i] << u'/' + names[i] + QStringLiteral("//");
    return paths << QString() << QStringLiteral("/");
}

// Compact markup: indenting a deep document would grow with the square of its depth.
QString markup(const rt::XmlPtr& element)
{
    rt::Xml::Settings compact;
    compact.prettyPrinting = false;
    return element->toXMLString(compact);
}

void stable(const rt::XmlPtr& first, const std::function<rt::XmlPtr()>& write)
{
    const QString once = markup(first);
    if (markup(write()) != once)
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

    const auto metamodel = rt::make<ApplicationMetamodel>();
    metamodel->setXML(document->copy());
    for (const QString& path : pathsOf(document, QStringLiteral("navigation"))) {
        metamodel->getNavigation(path);
        if (const rt::ArrayPtr entries = metamodel->getNavigations(path))
            for (qsizetype i = 0; i < entries->length(); ++i)
                entries->at(i).as<Navigation>()->getXML();
    }
    for (const QString& path : pathsOf(document, QStringLiteral("model")))
        metamodel->getModel(path);
    for (const QString& path : pathsOf(document, QStringLiteral("view")))
        metamodel->getMetamodel(path);
    for (const QString& name : pathsOf(document, QStringLiteral("application")))
        metamodel->getApplicationMetamodel(name);
    // The first write may move parts into their places; the next ones change nothing.
    stable(metamodel->getXML(), [&] { return metamodel->getXML(); });

    const auto entry = rt::make<Navigation>();
    entry->setXML(document->copy());
    stable(entry->getXML(), [&] { return entry->getXML(); });
    return 0;
}
