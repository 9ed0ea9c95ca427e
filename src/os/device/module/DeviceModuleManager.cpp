#include "os/device/module/DeviceModuleManager.h"

#include "rt/core/Class.h"

namespace os::device::module {

RT_DEFINE_CLASS(DeviceModuleManager, "os.device.module::DeviceModuleManager", b)
{
    b.base<kernel::module::ModuleManager>();
}

} // namespace os::device::module
