#pragma once

#include "os/device/extension/NativeExtension.h"

namespace os::device::extension {

// The default extension ("os.device.extension"), which knows the built-in
// contexts by name, by the operating system it runs on: "system" and
// "contact" everywhere; on "android" the battery, notification, sensor,
// vibrator, toast and simscan contexts; on "windows" the windows, control
// and tuvrik contexts; on "linux" every one of those Android and Windows
// contexts, which the Linux delegate answers; "ngn" (the SIP/IMS stack) on
// "ios" and, answered by that delegate, on "linux". Any other name gives none.
class DeviceNativeExtension : public NativeExtension {
    RT_OBJECT
public:
    static inline const QString ID = QStringLiteral("os.device.extension");
    // The id of the default extension, and the stem of the other ids.
    static inline const QString DEVICE_EXTENSION = ID;

    DeviceNativeExtension() : NativeExtension(ID) {}

protected:
    kernel::extension::IExtensionContextPtr createContext(const QString& name) override;
};

} // namespace os::device::extension
