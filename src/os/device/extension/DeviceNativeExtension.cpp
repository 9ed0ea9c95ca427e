#include "os/device/extension/DeviceNativeExtension.h"

#include "os/device/extension/SystemContext.h"
#include "rt/core/Class.h"

namespace os::device::extension {

RT_DEFINE_CLASS(DeviceNativeExtension, "os.device.extension::DeviceNativeExtension", b)
{
    b.base<NativeExtension>();
}

kernel::extension::IExtensionContextPtr DeviceNativeExtension::createContext(const QString& name)
{
    if (name == SystemContext::SYSTEM)
        return rt::make<SystemContext>();
    return nullptr;
}

} // namespace os::device::extension
