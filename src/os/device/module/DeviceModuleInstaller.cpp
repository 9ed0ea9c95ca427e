/*
 * Turns one install path into a folder and a file name, and hands the download to a
 * DeviceModuleUpdater. The updater's progress and error events are passed on unchanged, while its
 * completion becomes MODULE_DOWNLOADED. The listeners are attached before the download starts.
 */
#include "os/device/module/DeviceModuleInstaller.h"

#include "os/kernel/module/events/ModuleUpdaterEvent.h"
#include "rt/core/Class.h"
#include "rt/log/Log.h"

namespace os::device::module {

using kernel::module::events::ModuleUpdaterEvent;

RT_DEFINE_CLASS(DeviceModuleInstaller, "os.device.module::DeviceModuleInstaller", b)
{
    b.base<rt::EventDispatcher>();
}

namespace {

const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("DeviceModuleInstaller"));
    return l;
}

} // namespace

DeviceModuleInstaller::DeviceModuleInstaller()
{
    logger().info(QStringLiteral("initialising: ModuleInstaller "));
}

void DeviceModuleInstaller::installModule(const QString& installPath, const QString& resourcePath)
{
    // Splits at the last slash: "modules/news/main.bin" gives the folder "modules/news" and the
    // file "main.bin". Without a slash, or with only a leading one, the folder is empty and the
    // package goes straight into the storage root.
    const auto slash = installPath.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash > 0 ? installPath.left(slash) : QString();
    const QString fileName = slash >= 0 ? installPath.mid(slash + 1) : installPath;
    m_updater = rt::make<DeviceModuleUpdater>(nullptr, folder, fileName,
                                              DeviceModuleUpdater::APPLICATION_STORAGE_DIRECTORY, resourcePath);
    const auto forward = rt::Listener::bound(this, [this](const rt::EventPtr& event) { dispatchEvent(event); });
    m_updater->addEventListener(ModuleUpdaterEvent::DOWNLOAD_PROGRESS, forward);
    m_updater->addEventListener(ModuleUpdaterEvent::DOWNLOAD_ERROR, forward);
    m_updater->addEventListener(ModuleUpdaterEvent::DOWNLOAD_COMPLETE,
                                rt::Listener::bound(this, [this](const rt::EventPtr&) {
                                    dispatchEvent(rt::make<rt::Event>(MODULE_DOWNLOADED));
                                }));
    // The check also sets the updater's module file, so it has to run before the download. An
    // address the updater refuses is reported through the loop, after MODULE_NOT_FOUND.
    if (!m_updater->checkForFile(false, QString())) {
        m_updater->downloadFile();
        dispatchEvent(rt::make<rt::Event>(MODULE_NOT_FOUND));
    }
}

} // namespace os::device::module
