/*
 * Runs programs and handles windows through native calls of the device extension. Apart from
 * execute(), whose answer is read as an integer, the methods return the native answer untouched,
 * so its type is for the caller to check.
 */
#include "os/device/extension/desktop/windows/WindowsContext.h"

#include "os/device/extension/DeviceNativeExtension.h"
#include "rt/core/Class.h"

namespace os::device::extension::desktop::windows {

RT_DEFINE_CLASS(WindowsContext, "os.device.extension.desktop.windows::WindowsContext", b)
{
    b.base<DesktopNativeExtensionContext>()
        .method("execute", &WindowsContext::execute)
        .method("getProcessId", &WindowsContext::getProcessId)
        .method("showWindow", &WindowsContext::showWindow)
        .method("hideWindow", &WindowsContext::hideWindow)
        .method("minimizeWindow", &WindowsContext::minimizeWindow)
        .method("maximizeWindow", &WindowsContext::maximizeWindow);
}

WindowsContext::WindowsContext() : DesktopNativeExtensionContext(DeviceNativeExtension::DEVICE_EXTENSION, WINDOWS) {}

int WindowsContext::execute(const QString& first, const QString& second)
{
    return callInteger(QStringLiteral("execute"), {first, second});
}

// The leading 2 is a fixed part of the native call, while the window methods below send 1 in that
// place. getProcessId("a") thus sends (2, "a") and showWindow("a") sends (1, "a"); callers supply
// only the text.
rt::Value WindowsContext::getProcessId(const QString& name)
{
    return call(QStringLiteral("getProcessId"), {2, name});
}

rt::Value WindowsContext::showWindow(const QString& window)
{
    return call(QStringLiteral("showWindow"), {1, window});
}

rt::Value WindowsContext::hideWindow(const QString& window)
{
    return call(QStringLiteral("hideWindow"), {1, window});
}

rt::Value WindowsContext::minimizeWindow(const QString& window)
{
    return call(QStringLiteral("minimizeWindow"), {1, window});
}

rt::Value WindowsContext::maximizeWindow(const QString& window)
{
    return call(QStringLiteral("maximizeWindow"), {1, window});
}

} // namespace os::device::extension::desktop::windows
