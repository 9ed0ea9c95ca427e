#pragma once

#include "os/device/extension/AndroidNativeExtensionContext.h"

namespace os::device::extension::android::simscan {

// The SIM reader of an Android device (bare extension id, type "simscan"):
// each native "com.sim.action.SIMSCAN" event is dispatched again as a
// SimscanEvent "scan" with the same data.
class SimscanContext : public AndroidNativeExtensionContext {
    RT_OBJECT
public:
    static inline const QString SIMSCAN = QStringLiteral("simscan");
    static inline const QString SIMSCAN_EVENT = QStringLiteral("com.sim.action.SIMSCAN");

    SimscanContext();
};

} // namespace os::device::extension::android::simscan
