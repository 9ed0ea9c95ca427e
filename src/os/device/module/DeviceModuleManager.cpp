/*
 * Changes one step of the kernel's module manager: the module set made for an address is a
 * DeviceModules.
 */
#include "os/device/module/DeviceModuleManager.h"

#include "os/device/module/DeviceModules.h"
#include "rt/core/Class.h"

namespace os::device::module {

RT_DEFINE_CLASS(DeviceModuleManager, "os.device.module::DeviceModuleManager", b)
{
    b.base<kernel::module::ModuleManager>();
}

kernel::module::ModulesPtr DeviceModuleManager::createModules(const QString& url)
{
    return rt::make<DeviceModules>(url);
}

} // namespace os::device::module
