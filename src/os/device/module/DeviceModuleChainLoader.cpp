/*
 * Puts an install in front of each module load. installCurrentModule makes a new installer for the
 * current description, turns its events into progress or error module events, and calls
 * loadCurrentModule once the package has been written; createModuleLoader supplies the
 * DeviceModuleLoader for that load. m_installer names the install the chain is waiting for, and
 * each listener compares its own installer with it before acting, so clearing or replacing
 * m_installer cuts off the events of the earlier install.
 */
#include "os/device/module/DeviceModuleChainLoader.h"

#include "os/device/module/DeviceModuleLoader.h"
#include "os/kernel/module/events/ModuleUpdaterEvent.h"
#include "rt/core/Class.h"
#include "rt/modules/ModuleEvent.h"

namespace os::device::module {

using kernel::module::events::ModuleUpdaterEvent;

RT_DEFINE_CLASS(DeviceModuleChainLoader, "os.device.module::DeviceModuleChainLoader", b)
{
    b.base<kernel::module::ModuleChainLoader>();
}

DeviceModuleChainLoader::DeviceModuleChainLoader(kernel::module::ModuleDescriptionIteratorPtr iterator,
                                                 bool isErrorSilently)
    : ModuleChainLoader(std::move(iterator), isErrorSilently)
{
}

kernel::module::ModuleLoaderPtr DeviceModuleChainLoader::createModuleLoader()
{
    return rt::make<DeviceModuleLoader>();
}

void DeviceModuleChainLoader::installCurrentModule()
{
    const auto installer = rt::make<DeviceModuleInstaller>();
    // Must be set before installModule runs: that call raises MODULE_NOT_FOUND before it returns,
    // and the listener would drop an event whose installer is not stored here.
    m_installer = installer;
    // Events of an installer the chain has left behind are ignored.
    const auto current = [this, installer] { return m_installer == installer; };
    installer->addEventListener(
        DeviceModuleInstaller::MODULE_NOT_FOUND, rt::Listener::bound(this, [this, current](const rt::EventPtr&) {
            if (current())
                dispatchModuleEvent(rt::ModuleEvent::PROGRESS, 0,
                                    QStringLiteral("------ Module not found, install: ") + moduleDisplayName);
        }));
    installer->addEventListener(
        ModuleUpdaterEvent::DOWNLOAD_PROGRESS, rt::Listener::bound(this, [this, current](const rt::EventPtr& e) {
            if (!current())
                return;
            // The updater puts the percentage in the event's detail: a detail of 37 goes out as
            // the number 37 with the text "Module downloading: 37%".
            const int percent = std::static_pointer_cast<ModuleUpdaterEvent>(e)->detail().toInt();
            dispatchModuleEvent(rt::ModuleEvent::PROGRESS, static_cast<std::uint32_t>(percent),
                                QStringLiteral("Module downloading: %1%").arg(percent));
        }));
    installer->addEventListener(
        DeviceModuleInstaller::MODULE_DOWNLOADED, rt::Listener::bound(this, [this, current](const rt::EventPtr&) {
            if (!current())
                return;
            dispatchModuleEvent(rt::ModuleEvent::PROGRESS, 0,
                                QStringLiteral("Module downloaded to local system: ") + moduleDisplayName);
            // Cleared before the load, not after it: an installer stored while loadCurrentModule
            // runs would otherwise be wiped. The copy captured by the listeners keeps this
            // installer alive while its event is still being handled.
            m_installer.reset();
            loadCurrentModule();
        }));
    installer->addEventListener(DeviceModuleInstaller::MODULE_FOUND,
                                rt::Listener::bound(this, [this, current](const rt::EventPtr&) {
                                    if (!current())
                                        return;
                                    dispatchModuleEvent(rt::ModuleEvent::PROGRESS, 0,
                                                        QStringLiteral("------ Module found: ") + moduleDisplayName);
                                    m_installer.reset();
                                    loadCurrentModule();
                                }));
    installer->addEventListener(
        ModuleUpdaterEvent::DOWNLOAD_ERROR, rt::Listener::bound(this, [this, current](const rt::EventPtr& e) {
            // A package can raise several download errors, for instance one for each entry that
            // could not be written. The first one clears m_installer, so the others stop here and
            // the chain reports a single error.
            if (!current())
                return;
            // The chain ends here.
            m_installer.reset();
            dispatchModuleEvent(rt::ModuleEvent::ERROR, 0,
                                QStringLiteral("Module download error for : ") + moduleDisplayName +
                                    QStringLiteral(" -> ") +
                                    std::static_pointer_cast<ModuleUpdaterEvent>(e)->detail().toString());
        }));
    // The install path decides where the package is written; the resource path is the address it
    // is downloaded from.
    installer->installModule(curModuleDescr->moduleInstallPath(), curModuleDescr->moduleResourcePath());
}

} // namespace os::device::module
