#pragma once

#include "os/device/extension/AndroidNativeExtensionContext.h"

namespace os::device::extension::android::battery {

// The battery of an Android device (bare extension id, type "battery"):
// each native "battery" event is dispatched again as a BatteryEvent
// "change" with the same data.
class BatteryContext : public AndroidNativeExtensionContext {
    RT_OBJECT
public:
    static inline const QString BATTERY = QStringLiteral("battery");
    // The native event's name.
    static inline const QString BATTERY_EVENT = QStringLiteral("battery");

    BatteryContext();
};

} // namespace os::device::extension::android::battery
