/*
 * Binds the context to the device extension and leaves the translation of native scan events to
 * the inherited redispatchAs, set up once in the constructor; there are no operations to call.
 */
#include "os/device/extension/android/simscan/SimscanContext.h"

#include "os/device/extension/DeviceNativeExtension.h"
#include "os/device/extension/android/simscan/SimscanEvent.h"
#include "rt/core/Class.h"

namespace os::device::extension::android::simscan {

RT_DEFINE_CLASS(SimscanContext, "os.device.extension.android.simscan::SimscanContext", b)
{
    b.base<AndroidNativeExtensionContext>();
}

SimscanContext::SimscanContext() : AndroidNativeExtensionContext(DeviceNativeExtension::DEVICE_EXTENSION, SIMSCAN)
{
    redispatchAs<SimscanEvent>(SIMSCAN_EVENT, SimscanEvent::SCAN);
}

} // namespace os::device::extension::android::simscan
