#pragma once

#include "os/device/module/DeviceModuleUpdater.h"
#include "rt/events/EventDispatcher.h"

namespace os::device::module {

// Installs one module's package into the application storage: turns the
// install path into the module's folder and file name and has a
// DeviceModuleUpdater download and unpack the package. Raises
// "moduleNotFound" when the download starts (the presence check always
// answers no, so "moduleFound" never comes), "moduleDownloaded" when every
// entry was written, and passes on the updater's "downloadProgress" and
// "downloadError". Made by the device module chain once per module.
class DeviceModuleInstaller : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString MODULE_FOUND = QStringLiteral("moduleFound");
    static inline const QString MODULE_NOT_FOUND = QStringLiteral("moduleNotFound");
    static inline const QString MODULE_DOWNLOADED = QStringLiteral("moduleDownloaded");

    DeviceModuleInstaller();

    void installModule(const QString& installPath, const QString& resourcePath);

    // The updater of the install under way (null before installModule).
    const DeviceModuleUpdaterPtr& updater() const { return m_updater; }

private:
    DeviceModuleUpdaterPtr m_updater;
};

using DeviceModuleInstallerPtr = std::shared_ptr<DeviceModuleInstaller>;

} // namespace os::device::module
