#pragma once

#include "os/device/extension/DesktopNativeExtensionContext.h"

namespace os::device::extension::desktop::control {

// A card reader of a Windows desktop (bare extension id, type "control"),
// by named native functions whose arguments and answers are the reader
// library's.
class ControlContext : public DesktopNativeExtensionContext {
    RT_OBJECT
public:
    static inline const QString CONTROL = QStringLiteral("control");

    ControlContext();

    QString ykt_opendevice(int first, int second, int third, const QString& text);
    QString ykt_readopencardno_local(const QString& first, const QString& second, const QString& third);
    QString ykt_closedevice();

protected:
    // The same reader library under another context type.
    explicit ControlContext(const QString& type);
};

} // namespace os::device::extension::desktop::control
