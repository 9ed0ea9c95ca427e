#pragma once

#include "os/device/extension/AndroidNativeExtensionContext.h"

namespace os::device::extension::android::toast {

// The toast of an Android device (bare extension id, type "toast").
class ToastContext : public AndroidNativeExtensionContext {
    RT_OBJECT
public:
    static inline const QString TOAST = QStringLiteral("toast");

    ToastContext();

    // "showToastMessage" with (text, flag); the flag asks for the long toast.
    void showToastMessage(const QString& text, bool flag = false);
};

} // namespace os::device::extension::android::toast
