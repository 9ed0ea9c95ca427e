/*
 * Passes vibrator requests straight to the device extension, one native call each, and keeps no
 * state about a running vibration. Only isSupported() reports an answer.
 */
#include "os/device/extension/android/vibrator/VibratorContext.h"

#include "os/device/extension/DeviceNativeExtension.h"
#include "rt/core/Class.h"

namespace os::device::extension::android::vibrator {

RT_DEFINE_CLASS(VibratorContext, "os.device.extension.android.vibrator::VibratorContext", b)
{
    b.base<AndroidNativeExtensionContext>()
        .method("isSupported", &VibratorContext::isSupported)
        .method("vibrate", &VibratorContext::vibrate)
        .method("cancel", &VibratorContext::cancel);
}

VibratorContext::VibratorContext() : AndroidNativeExtensionContext(DeviceNativeExtension::DEVICE_EXTENSION, VIBRATOR) {}

bool VibratorContext::isSupported()
{
    return callTruth(QStringLiteral("isSupported"));
}

// The duration is handed on unchecked, zero and negative values included, and the native answer is
// dropped.
void VibratorContext::vibrate(int milliseconds)
{
    call(QStringLiteral("vibrate"), {milliseconds});
}

void VibratorContext::cancel()
{
    call(QStringLiteral("cancel"));
}

} // namespace os::device::extension::android::vibrator
