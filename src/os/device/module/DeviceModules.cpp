/*
 * Loads the modules of one list address, preferring a stored descriptor to the list itself. load
 * first checks the address, then asks loadFromFile; if that finds a descriptor, loadStored runs on
 * a later loop turn and the base class's load is skipped. The results of a stored load go to
 * handlers inherited from Modules, and the create methods supply the device's own loaders.
 */
#include "os/device/module/DeviceModules.h"

#include "os/device/module/DeviceModuleChainLoader.h"
#include "os/device/module/DeviceModuleLoader.h"
#include "os/device/module/DeviceModuleXMLLoader.h"
#include "os/kernel/module/events/DebugEvent.h"
#include "os/kernel/module/events/ModuleUpdaterEvent.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/loop/Loop.h"
#include "rt/modules/ModuleEvent.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/xml/Xml.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QUrl>

namespace os::device::module {

using kernel::module::ModuleLoader;
using kernel::module::events::DebugEvent;
using kernel::module::events::ModuleUpdaterEvent;

RT_DEFINE_CLASS(DeviceModules, "os.device.module::DeviceModules", b)
{
    b.base<kernel::module::Modules>();
}

namespace {

// Lists name code to install: only over TLS, or from this device itself
// (the development server).
bool allowedList(const QString& address)
{
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost"))
        return true;
    // QHostAddress parses literals and looks no names up, so a host name other than localhost
    // gives a null address and is refused, even if it would resolve to loopback.
    const QHostAddress ip(host);
    return !ip.isNull() && ip.isLoopback();
}

} // namespace

DeviceModules::DeviceModules(QString url) : Modules(std::move(url)) {}

kernel::module::ModuleLoaderPtr DeviceModules::createModuleLoader()
{
    return rt::make<DeviceModuleLoader>();
}

kernel::module::ModuleXMLLoaderPtr DeviceModules::createModuleXMLLoader()
{
    auto reader = rt::make<DeviceModuleXMLLoader>();
    reader->addEventListener(ModuleUpdaterEvent::REFUSE_UPDATE,
                             rt::Listener::bound(this, [this](const rt::EventPtr& e) { dispatchEvent(e); }));
    return reader;
}

kernel::module::ModuleChainLoaderPtr
DeviceModules::createModuleChainLoader(const kernel::module::ModuleDescriptionIteratorPtr& iterator,
                                       bool isErrorSilently)
{
    return rt::make<DeviceModuleChainLoader>(iterator, isErrorSilently);
}

QString DeviceModules::storedDescriptor(const QString& url)
{
    // For "mods/main" the slash is at 4, mid(5) gives "main" and the file is "main.xml"; with no
    // slash the index is -1 and mid(0) keeps the whole text. DeviceModuleXMLLoader names its files
    // by module id, so a list finds a descriptor there when its own file name equals a stored id.
    const auto slash = url.lastIndexOf(QLatin1Char('/'));
    return rt::ApplicationStorage::resolve(url.mid(slash + 1) + QStringLiteral(".xml"));
}

void DeviceModules::load(const rt::Value& applicationDomain, const rt::Value& securityDomain, const rt::Value& bytes,
                         const rt::Value& moduleFactory)
{
    if (url().isEmpty())
        return;
    // The address check comes before loadFromFile, so a refused address starts no stored load
    // either. Once the set is loaded, both steps are skipped and the base class handles the call.
    if (!loaded() && !allowedList(url())) {
        dispatchModuleEvent(rt::ModuleEvent::ERROR, 100, 100,
                            QStringLiteral("the module list %1 is neither https nor http on this device").arg(url()));
        return;
    }
    if (!loaded() && loadFromFile())
        return;
    Modules::load(applicationDomain, securityDomain, bytes, moduleFactory);
}

bool DeviceModules::loadFromFile()
{
    // True means that the load was taken over, not that it succeeded: the outcome follows as
    // events. If the file is gone by the next turn, loadStored reports that as an error.
    const QString path = storedDescriptor(url());
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    // Read on the next turn, as a background read would answer.
    rt::Loop::callLater(this, [this, path] { loadStored(path); });
    return true;
}

void DeviceModules::loadStored(const QString& path)
{
    const auto relay = [this](void (DeviceModules::*handler)(const rt::EventPtr&)) {
        return rt::Listener::bound(this, [this, handler](const rt::EventPtr& e) { (this->*handler)(e); });
    };
    // Holds a reference to this set until the method returns, since a listener run from here may
    // release the last other one.
    const auto keep = self();
    kernel::module::ModuleDescriptionPtr description;
    try {
        // Links followed: the descriptor read is one in the storage.
        const QString root = QFileInfo(rt::ApplicationStorage::directory()).canonicalFilePath();
        // A missing file has an empty canonical path and so fails the prefix test below. The slash
        // added to the root keeps siblings out: with root "/data/app", the file "/data/app2/x.xml"
        // does not match.
        const QString real = QFileInfo(path).canonicalFilePath();
        QFile file(real);
        if (root.isEmpty() || !real.startsWith(root + QLatin1Char('/')) || !file.open(QIODevice::ReadOnly))
            throw rt::Error(QStringLiteral("the stored descriptor %1 cannot be read").arg(path));
        const rt::XmlPtr element = rt::Xml::parseUtf8(file.readAll());
        if (!element || !element->isElement())
            throw rt::Error(QStringLiteral("the stored descriptor %1 is not XML").arg(path));
        description = DeviceModuleXMLLoader::describeModule(*element, false);
        const QString refusal = kernel::module::ModuleXMLLoader::refusal(*description, false);
        if (!refusal.isNull())
            throw rt::Error(refusal);
        // A member, so that the loader outlives this method while loading goes on. The listeners
        // are attached before loadModule so that an event raised during that call is not missed.
        m_storedLoader = createModuleLoader();
        m_storedLoader->addEventListener(ModuleLoader::MODULE_FAILED, relay(&DeviceModules::moduleLoadFailedHandler));
        m_storedLoader->addEventListener(ModuleLoader::MODULE_PASSED, relay(&DeviceModules::moduleLoadPassedHandler));
        m_storedLoader->addEventListener(ModuleLoader::MODULE_LOADED, relay(&DeviceModules::moduleLoadedHandler));
        m_storedLoader->addEventListener(ModuleLoader::MODULE_LOADING_ERROR,
                                         relay(&DeviceModules::moduleLoadingErrorHandler));
        m_storedLoader->addEventListener(DebugEvent::DEBUG_MESSAGE, relay(&DeviceModules::debugEventHandler));
        m_storedLoader->loadModule(description);
    } catch (const rt::Error& error) {
        // The caller of load has long returned by now and could catch nothing, so errors become an
        // event of the set.
        dispatchModuleEvent(rt::ModuleEvent::ERROR, 0, 100, QStringLiteral("ERROR: ") + error.message());
    }
}

} // namespace os::device::module
