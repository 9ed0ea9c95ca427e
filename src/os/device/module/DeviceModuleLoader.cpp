/*
 * Loads a module either straight through the base class or, when it is to run inside the
 * application, after a signature check of its package. That second path is driven by events:
 * initialise leads to onCheckReady, which starts validate, and the outcome arrives in onPassed,
 * onFailed or onCheckError. Only onPassed goes on to read the module file. The paths worked out in
 * loadModule are kept in members because these later steps need them.
 */
#include "os/device/module/DeviceModuleLoader.h"

#include "os/kernel/module/ModuleAddress.h"
#include "os/kernel/module/events/DebugEvent.h"
#include "rt/core/Class.h"
#include "rt/events/ErrorEvent.h"
#include "rt/storage/ApplicationStorage.h"

#include <QFile>
#include <QFileInfo>

namespace os::device::module {

using kernel::module::events::DebugEvent;

RT_DEFINE_CLASS(DeviceModuleLoader, "os.device.module::DeviceModuleLoader", b)
{
    b.base<kernel::module::ModuleLoader>();
}

namespace {

// The canonical path of an existing `path` inside the storage, links
// followed; empty when it is missing or lies elsewhere.
QString inStorage(const QString& path)
{
    const QString root = QFileInfo(rt::ApplicationStorage::directory()).canonicalFilePath();
    const QString real = QFileInfo(path).canonicalFilePath();
    // The slash added to the root keeps neighbours out: with the root "/data/app",
    // "/data/app/m.bin" is accepted but "/data/app2/m.bin" is not.
    return !root.isEmpty() && !real.isEmpty() && real.startsWith(root + QLatin1Char('/')) ? real : QString();
}

} // namespace

void DeviceModuleLoader::loadModule(const kernel::module::ModuleDescriptionPtr& description)
{
    moduleDescription = description;
    loadedModule.reset();
    // A null description still clears the previous description and module, then ends without an
    // event.
    if (!description)
        return;
    const QString& installPath = description->moduleInstallPath();
    // The same split as in DeviceModuleInstaller, so the folder checked here is the one the
    // package was unpacked into.
    const auto slash = installPath.lastIndexOf(QLatin1Char('/'));
    m_packageFolder = slash > 0 ? installPath.left(slash) : QString();
    m_fileName = slash >= 0 ? installPath.mid(slash + 1) : installPath;
    m_moduleFile = rt::ApplicationStorage::resolve(installPath);
    if (m_moduleFile.isNull())
        throwError(ERROR_MESSAGE_NOT_FOUND);
    if (!description->isLoadToApplication()) {
        loadFileWithoutVerification();
        return;
    }
    if (m_check)
        return; // one loader per module: a second call does nothing
    m_check = rt::make<PackageSignatureCheck>();
    // All listeners are in place before initialise is called, so an event raised during that call
    // is not missed.
    m_check->addEventListener(PackageSignatureCheck::PACKAGE_SIGNATURE_PASSED,
                              rt::Listener(this, &DeviceModuleLoader::onPassed));
    m_check->addEventListener(PackageSignatureCheck::PACKAGE_SIGNATURE_FAILED,
                              rt::Listener(this, &DeviceModuleLoader::onFailed));
    m_check->addEventListener(PackageSignatureCheck::PACKAGE_SIGNATURE_ERROR,
                              rt::Listener(this, &DeviceModuleLoader::onCheckError));
    m_check->addEventListener(PackageSignatureCheck::READY, rt::Listener(this, &DeviceModuleLoader::onCheckReady));
    m_check->addEventListener(DebugEvent::DEBUG_MESSAGE,
                              rt::Listener::bound(this, [this](const rt::EventPtr& e) { debugEventHandler(e); }));
    dispatchDebugEvent(QStringLiteral("----- Locate app own certificate (one time event)"));
    const auto controller = kernel::module::ModuleAddress::applicationController();
    if (controller && (controller->isMobile() || controller->isDesktop()))
        m_check->initialise();
    else
        // Elsewhere the chain would wait for ever: the load ends instead.
        dispatchLoadingError(PROFILE_REFUSED);
}

void DeviceModuleLoader::onCheckReady(const rt::EventPtr&)
{
    dispatchDebugEvent(QStringLiteral("----- App own certificate found and loaded"));
    // Validation waits for READY because it needs the application's own certificate, which
    // initialise obtains.
    m_check->validate(m_packageFolder, m_fileName);
}

void DeviceModuleLoader::onPassed(const rt::EventPtr&)
{
    dispatchEvent(rt::makeEvent(MODULE_PASSED));
    loadFileToApplicationSandbox();
}

void DeviceModuleLoader::onFailed(const rt::EventPtr&)
{
    // A failed signature ends the load with this event alone; the module file is not read.
    dispatchEvent(rt::makeEvent(MODULE_FAILED));
}

void DeviceModuleLoader::onCheckError(const rt::EventPtr& event)
{
    // An event of another type yields a null pointer here, and the loading error then carries an
    // empty text.
    const auto error = std::dynamic_pointer_cast<rt::ErrorEvent>(event);
    dispatchLoadingError(error ? error->text() : QString());
}

void DeviceModuleLoader::loadFileToApplicationSandbox()
{
    // Links followed: the file read is one in the storage.
    const QString real = inStorage(m_moduleFile);
    QFile file(real);
    // An empty path means the file is missing or resolves to a place outside the storage; both are
    // reported as not found, like a file that cannot be opened.
    if (real.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        dispatchLoadingError(ERROR_MESSAGE_NOT_FOUND);
        return;
    }
    const QByteArray bytes = file.readAll();
    makeFileLoader();
    // The bytes go in together with the module identifier, by which the runtime picks the built-in
    // module to make live.
    fileLoader->loadBytes(bytes, moduleDescription->moduleIdentifier());
    keepInLoaders();
    dispatchDebugEvent(QStringLiteral("DeviceModuleLoader: loadFileToApplicationSandbox: ") + m_moduleFile);
}

void DeviceModuleLoader::dispatchDebugEvent(const QString& text)
{
    dispatchEvent(rt::make<DebugEvent>(DebugEvent::DEBUG_MESSAGE, QStringLiteral("DeviceModuleLoader"), text));
}

} // namespace os::device::module
