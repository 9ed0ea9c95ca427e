#pragma once

#include "os/kernel/module/ModuleManager.h"

namespace os::device::module {

// The module manager of the device runtime (the "moduleManager" of the
// application context's "managerFactory" on mobile and desktop). It loads as
// the kernel's manager does: the modules a descriptor lists, among those
// built into the program, with the kernel's loaders, which keep themselves in
// the application controller's `loaders`. Made once by the runtime, which
// keeps it until exit.
class DeviceModuleManager : public kernel::module::ModuleManager {
    RT_OBJECT
};

using DeviceModuleManagerPtr = std::shared_ptr<DeviceModuleManager>;

} // namespace os::device::module
