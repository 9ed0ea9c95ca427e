#pragma once

#include "os/device/extension/AndroidNativeExtensionContext.h"

namespace os::device::extension::android::vibrator {

// The vibrator of an Android device (bare extension id, type "vibrator").
class VibratorContext : public AndroidNativeExtensionContext {
    RT_OBJECT
public:
    static inline const QString VIBRATOR = QStringLiteral("vibrator");

    VibratorContext();

    bool isSupported();
    void vibrate(int milliseconds);
    void cancel();
};

} // namespace os::device::extension::android::vibrator
