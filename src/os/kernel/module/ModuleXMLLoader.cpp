/*
 * Fetches a module descriptor over HTTP and turns its module elements into descriptions. loadData
 * starts the request and the outcome arrives as an event: onComplete parses and checks a reply,
 * onFailure takes a request that failed. onComplete works in two passes, first checking the
 * entries and only then storing them, so a listener is not shown part of a descriptor. Failures
 * run through fail, which leaves the stored descriptions as they were.
 */
#include "os/kernel/module/ModuleXMLLoader.h"

#include "os/kernel/module/ModuleAddress.h"
#include "rt/core/Class.h"
#include "rt/events/ErrorEvent.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/log/Log.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/system/Random.h"

#include <cmath>

namespace os::kernel::module {

namespace {
const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("ModuleXMLLoader"));
    return l;
}

// A missing element comes out as empty text, so callers need no separate test for absence.
QString childText(const rt::Xml& element, const QString& name)
{
    const rt::XmlPtr child = element.firstChild(name);
    return child ? child->text() : QString();
}

// Flags are the number 1; any other text, and no element, is false.
bool readsAsOne(const QString& text)
{
    return !text.trimmed().isEmpty() && rt::stringToNumber(text) == 1;
}

// A variable of that name takes the value where it stands; a new one is appended.
void setVariable(ModuleXMLLoader::Variables& variables, const QString& name, const QString& value)
{
    for (auto& [key, current] : variables) {
        if (key == name) {
            current = value;
            return;
        }
    }
    variables.append({name, value});
}

bool isPathLike(const QString& id)
{
    // "." and ".." are refused only as the whole id; "a..b" passes, since without a separator it
    // is a plain name.
    return id.contains(u'/') || id.contains(u'\\') || id == u"." || id == u"..";
}
} // namespace

RT_DEFINE_CLASS(ModuleXMLLoader, "os.kernel.module::ModuleXMLLoader", b)
{
    b.base<rt::EventDispatcher>();
}

void ModuleXMLLoader::loadData(const QString& url, bool cacheKiller, const std::optional<Variables>& variables,
                               bool isGet)
{
    rt::HttpRequest request;
    request.url = url;
    request.method = isGet ? rt::HttpRequest::GET : rt::HttpRequest::POST;
    request.variables = variables.value_or(Variables());
    if (cacheKiller) {
        // A random number from 0 up to but not including 1 gives a whole number from 0 to 99999;
        // 0.5 gives 50000.
        const auto number = static_cast<int>(std::floor(rt::Random::random() * 100000));
        // Changes the request's copy of the variables only. A value the caller set under this name
        // is replaced.
        setVariable(request.variables, QStringLiteral("cacheKiller"), QString::number(number));
    }
    // The handlers read the address and the data from m_loader, whichever loader raised the event,
    // so an earlier request is closed before its loader is replaced.
    if (m_loader)
        m_loader->close();
    m_loader = rt::HttpLoader::create();
    m_loader->addEventListener(rt::Event::COMPLETE, rt::Listener(this, &ModuleXMLLoader::onComplete));
    m_loader->addEventListener(rt::IOErrorEvent::IO_ERROR, rt::Listener(this, &ModuleXMLLoader::onFailure));
    m_loader->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, rt::Listener(this, &ModuleXMLLoader::onFailure));
    m_loader->load(request);
}

// Does nothing by default; a subclass can override it to keep the element.
void ModuleXMLLoader::saveModuleXML(const QString&, const rt::XmlPtr&) {}

void ModuleXMLLoader::onComplete(const rt::EventPtr&)
{
    rt::XmlPtr document;
    try {
        document = rt::Xml::parseUtf8(m_loader->data());
    } catch (const rt::Error& error) {
        fail(QStringLiteral("the module descriptor %1 is not XML: %2").arg(m_loader->url(), error.message()));
        return;
    }
    // Text without markup parses as a text node; a descriptor is an element.
    if (!document->isElement()) {
        fail(QStringLiteral("the module descriptor %1 is not XML").arg(m_loader->url()));
        return;
    }
    const rt::XmlListPtr modules = document->child(QStringLiteral("module"));
    // Entries wait here until the whole reply is checked: if the third of three is refused, the
    // first two are neither stored nor passed to saveModuleXML.
    QList<std::pair<rt::XmlPtr, ModuleDescriptionPtr>> entries;
    for (qsizetype i = 0; i < modules->length(); ++i) {
        const rt::XmlPtr element = modules->at(i);
        ModuleDescriptionPtr description = describe(*element);
        const QString reason = refusal(*description);
        if (!reason.isNull()) {
            fail(QStringLiteral("the module descriptor %1 is refused: %2").arg(m_loader->url(), reason));
            return;
        }
        entries.append({element, std::move(description)});
    }
    // A new vector rather than a cleared one, so whoever holds the previous descriptions keeps
    // them unchanged. A descriptor without module elements gives an empty vector and still
    // completes.
    m_descriptions = std::make_shared<ModuleDescriptionVector>();
    for (const auto& [element, description] : entries) {
        m_descriptions->append(description);
        saveModuleXML(description->moduleIdentifier(), element);
    }
    dispatchEvent(rt::makeEvent(rt::Event::COMPLETE));
}

void ModuleXMLLoader::onFailure(const rt::EventPtr& event)
{
    // Serves both I/O and security errors; an event that is no ErrorEvent is reported by its type.
    const auto error = std::dynamic_pointer_cast<rt::ErrorEvent>(event);
    fail(QStringLiteral("the module descriptor %1 cannot be read: %2")
             .arg(m_loader->url(), error ? error->text() : event->type()));
}

// Does not stop its caller: onComplete has to return after each call, or "complete" could follow
// the error.
void ModuleXMLLoader::fail(const QString& reason)
{
    logger().warn(QStringLiteral("ModuleXMLLoader: {0}"), reason);
    dispatchEvent(rt::make<rt::ErrorEvent>(rt::ErrorEvent::ERROR, false, false, reason));
}

// Tests the id, the install path and the origin in that order and reports the first that fails, so
// an entry with two problems names only one.
QString ModuleXMLLoader::refusal(const ModuleDescription& description, bool checkOrigin)
{
    const QString& id = description.moduleIdentifier();
    if (isPathLike(id))
        return QStringLiteral("the module id \"%1\" is a path").arg(id);
    const QString& installPath = description.moduleInstallPath();
    // An empty install path is allowed and skips the storage test.
    if (!installPath.isEmpty() && rt::ApplicationStorage::resolve(installPath).isNull())
        return QStringLiteral("the install path \"%1\" of module \"%2\" leaves the application storage")
            .arg(installPath, id);
    if (checkOrigin && !ModuleAddress::isServerOrigin(description.moduleResourcePath()))
        return QStringLiteral("the module \"%1\" is not served by the application server: %2")
            .arg(id, description.moduleResourcePath());
    return {};
}

ModuleDescriptionPtr ModuleXMLLoader::describe(const rt::Xml& module) const
{
    // The resource path goes through withServer before refusal sees it, so the origin test judges
    // the resulting address and not the raw text of the descriptor. A missing flag reads as false.
    return rt::make<ModuleDescription>(childText(module, QStringLiteral("id")),
                                       childText(module, QStringLiteral("name")),
                                       childText(module, QStringLiteral("installPath")),
                                       ModuleAddress::withServer(childText(module, QStringLiteral("resourcePath"))),
                                       readsAsOne(childText(module, QStringLiteral("isLoadToApplication"))),
                                       readsAsOne(childText(module, QStringLiteral("isForceInstall"))));
}

} // namespace os::kernel::module
