#pragma once

#include "os/device/module/DeviceModuleInstaller.h"
#include "os/kernel/module/ModuleChainLoader.h"

namespace os::device::module {

// The device's chain of modules: each module's package is downloaded and
// unpacked (DeviceModuleInstaller) before the module is loaded with a
// DeviceModuleLoader. Reports the install as progress texts ("------ Module
// not found, install: ", "Module downloading: " with the percentage as
// bytes of 100, "Module downloaded to local system: ") and a download error
// as the error "Module download error for : " name " -> " text, which ends
// the chain: no later module is taken and "ready" never comes.
class DeviceModuleChainLoader : public kernel::module::ModuleChainLoader {
    RT_OBJECT
public:
    explicit DeviceModuleChainLoader(kernel::module::ModuleDescriptionIteratorPtr iterator = nullptr,
                                     bool isErrorSilently = true);

    void installCurrentModule() override;

protected:
    kernel::module::ModuleLoaderPtr createModuleLoader() override;

private:
    DeviceModuleInstallerPtr m_installer;
};

using DeviceModuleChainLoaderPtr = std::shared_ptr<DeviceModuleChainLoader>;

} // namespace os::device::module
