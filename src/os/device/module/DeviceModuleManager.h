#pragma once

#include "os/kernel/module/ModuleManager.h"

namespace os::device::module {

// The module manager of the device runtime (the "moduleManager" of the
// application context's "managerFactory" on mobile and desktop). It loads as
// the kernel's manager does, but the module set it makes for a list address
// is a DeviceModules: descriptors stored on the device, every package
// downloaded, unpacked and verified before its module loads, and only a
// module built into the program under the same id made live. Made once by
// the runtime, which keeps it until exit.
class DeviceModuleManager : public kernel::module::ModuleManager {
    RT_OBJECT
public:
    kernel::module::ModulesPtr createModules(const QString& url) override;
};

using DeviceModuleManagerPtr = std::shared_ptr<DeviceModuleManager>;

} // namespace os::device::module
