#pragma once

#include "os/device/extension/NativeExtension.h"

namespace os::device::extension {

// The default extension ("os.device.extension"), which knows the built-in
// contexts by name: "system" gives a SystemContext on every operating system.
class DeviceNativeExtension : public NativeExtension {
    RT_OBJECT
public:
    static inline const QString ID = QStringLiteral("os.device.extension");

    DeviceNativeExtension() : NativeExtension(ID) {}

protected:
    kernel::extension::IExtensionContextPtr createContext(const QString& name) override;
};

} // namespace os::device::extension
