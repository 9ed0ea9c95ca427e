/*
 * Binds the context to the device extension and has the inherited redispatchAs turn native battery
 * events into typed ones, so listeners need not know the native event name.
 */
#include "os/device/extension/android/battery/BatteryContext.h"

#include "os/device/extension/DeviceNativeExtension.h"
#include "os/device/extension/android/battery/BatteryEvent.h"
#include "rt/core/Class.h"

namespace os::device::extension::android::battery {

RT_DEFINE_CLASS(BatteryContext, "os.device.extension.android.battery::BatteryContext", b)
{
    b.base<AndroidNativeExtensionContext>();
}

BatteryContext::BatteryContext() : AndroidNativeExtensionContext(DeviceNativeExtension::DEVICE_EXTENSION, BATTERY)
{
    // Registered in the constructor, so the translation is in place before a caller can hold the
    // context.
    redispatchAs<BatteryEvent>(BATTERY_EVENT, BatteryEvent::CHANGE);
}

} // namespace os::device::extension::android::battery
