#include "os/device/DeviceClasses.h"

#include "os/device/extension/DeviceNativeExtension.h"
#include "os/device/extension/NativeExtension.h"
#include "os/device/extension/NativeExtensionContext.h"
#include "os/device/extension/NativeExtensionManager.h"
#include "os/device/extension/SystemContext.h"
#include "os/device/extension/system/DesktopExtensionContext.h"
#include "os/device/module/DeviceModuleManager.h"
#include "os/device/mvc/DeviceApplicationController.h"
#include "os/device/net/DeviceNetworkManager.h"
#include "os/device/persistence/FileManager.h"
#include "os/device/security/service/SecurityServiceObject.h"
#include "rt/core/Class.h"

namespace os::device {

void registerDeviceClasses()
{
    // The managers the runtime asks "managerFactory" for on mobile and desktop.
    rt::registerClasses<net::DeviceNetworkManager, module::DeviceModuleManager, extension::NativeExtensionManager>();
    // Native extensions, their contexts and the desktop's delegates.
    rt::registerClasses<extension::NativeExtension, extension::DeviceNativeExtension, extension::NativeExtensionContext,
                        extension::SystemContext, extension::system::DesktopExtensionContext>();
    // Device files.
    rt::registerClasses<persistence::FileManager>();
    // The application controller of the device runtime.
    rt::registerClasses<mvc::DeviceApplicationController>();
    // The local object of "securityService".
    rt::registerClasses<security::service::SecurityServiceObject>();
}

} // namespace os::device
