#pragma once

#include "os/device/module/PackageSignatureCheck.h"
#include "os/kernel/module/ModuleLoader.h"

namespace os::device::module {

// Verifies and loads one module of the device. A module not run inside the
// application loads as the kernel's does, from its address. One that is
// runs only after its unpacked package (the install path's folder in the
// application storage) passed a PackageSignatureCheck against the program's
// own certificate: then the module file's bytes are handed to the runtime,
// which makes live only the program's built-in module of the same id (no
// byte of a package ever runs). Raises "modulePassed", "moduleFailed",
// "moduleLoadingError" with the check's text, "moduleLoaded", and passes on
// the check's debug events. The check runs on the mobile and desktop
// profiles only; elsewhere the load ends in "moduleLoadingError".
class DeviceModuleLoader : public kernel::module::ModuleLoader {
    RT_OBJECT
public:
    static inline const QString PROFILE_REFUSED =
        QStringLiteral("Modules run inside the application only on the mobile and desktop profiles.");

    DeviceModuleLoader() = default;

    void loadModule(const kernel::module::ModuleDescriptionPtr& description) override;

    // The module file (absolute, in storage) and the package folder (relative).
    const QString& moduleFile() const { return m_moduleFile; }
    const QString& packageFolder() const { return m_packageFolder; }

protected:
    void dispatchDebugEvent(const QString& text) override;

private:
    void onCheckReady(const rt::EventPtr& event);
    void onPassed(const rt::EventPtr& event);
    void onFailed(const rt::EventPtr& event);
    void onCheckError(const rt::EventPtr& event);
    void loadFileToApplicationSandbox();

    QString m_moduleFile;
    QString m_fileName;
    QString m_packageFolder;
    PackageSignatureCheckPtr m_check;
};

using DeviceModuleLoaderPtr = std::shared_ptr<DeviceModuleLoader>;

} // namespace os::device::module
