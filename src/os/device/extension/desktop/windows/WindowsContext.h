#pragma once

#include "os/device/extension/DesktopNativeExtensionContext.h"

namespace os::device::extension::desktop::windows {

// Processes and windows of a Windows desktop (bare extension id, type
// "windows"), by named native functions. The leading numbers of the window
// calls are the native side's.
class WindowsContext : public DesktopNativeExtensionContext {
    RT_OBJECT
public:
    static inline const QString WINDOWS = QStringLiteral("windows");

    WindowsContext();

    // "execute" with the two texts; the integer answered (0 for none).
    int execute(const QString& first, const QString& second);
    rt::Value getProcessId(const QString& name);
    rt::Value showWindow(const QString& window);
    rt::Value hideWindow(const QString& window);
    rt::Value minimizeWindow(const QString& window);
    rt::Value maximizeWindow(const QString& window);
};

} // namespace os::device::extension::desktop::windows
