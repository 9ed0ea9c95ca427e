/*
 * Forwards a toast request to the device extension as a single native call with both arguments
 * unchanged; the answer is dropped, so a caller does not learn whether anything was shown.
 */
#include "os/device/extension/android/toast/ToastContext.h"

#include "os/device/extension/DeviceNativeExtension.h"
#include "rt/core/Class.h"

namespace os::device::extension::android::toast {

RT_DEFINE_CLASS(ToastContext, "os.device.extension.android.toast::ToastContext", b)
{
    b.base<AndroidNativeExtensionContext>().method("showToastMessage", &ToastContext::showToastMessage);
}

ToastContext::ToastContext() : AndroidNativeExtensionContext(DeviceNativeExtension::DEVICE_EXTENSION, TOAST) {}

void ToastContext::showToastMessage(const QString& text, bool flag)
{
    call(QStringLiteral("showToastMessage"), {text, flag});
}

} // namespace os::device::extension::android::toast
