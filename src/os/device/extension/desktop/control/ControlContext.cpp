/*
 * Passes card reader calls to native functions of the same names and returns their answers as
 * text, without interpreting arguments or results. It does not track whether the device is open,
 * so the order of open, read and close is up to the caller.
 */
#include "os/device/extension/desktop/control/ControlContext.h"

#include "os/device/extension/DeviceNativeExtension.h"
#include "rt/core/Class.h"

namespace os::device::extension::desktop::control {

RT_DEFINE_CLASS(ControlContext, "os.device.extension.desktop.control::ControlContext", b)
{
    b.base<DesktopNativeExtensionContext>()
        .method("ykt_opendevice", &ControlContext::ykt_opendevice)
        .method("ykt_readopencardno_local", &ControlContext::ykt_readopencardno_local)
        .method("ykt_closedevice", &ControlContext::ykt_closedevice);
}

// Delegates to the protected constructor, through which a derived class can choose another context
// type and keep these methods.
ControlContext::ControlContext() : ControlContext(CONTROL) {}

ControlContext::ControlContext(const QString& type)
    : DesktopNativeExtensionContext(DeviceNativeExtension::DEVICE_EXTENSION, type)
{
}

QString ControlContext::ykt_opendevice(int first, int second, int third, const QString& text)
{
    return callText(QStringLiteral("ykt_opendevice"), {first, second, third, text});
}

QString ControlContext::ykt_readopencardno_local(const QString& first, const QString& second, const QString& third)
{
    return callText(QStringLiteral("ykt_readopencardno_local"), {first, second, third});
}

QString ControlContext::ykt_closedevice()
{
    return callText(QStringLiteral("ykt_closedevice"));
}

} // namespace os::device::extension::desktop::control
