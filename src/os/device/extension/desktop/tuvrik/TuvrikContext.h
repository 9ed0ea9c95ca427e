#pragma once

#include "os/device/extension/desktop/control/ControlContext.h"

namespace os::device::extension::desktop::tuvrik {

// The card reader of the control context under the context type "tuvrik".
class TuvrikContext : public control::ControlContext {
    RT_OBJECT
public:
    static inline const QString TUVRIK = QStringLiteral("tuvrik");

    TuvrikContext();
};

} // namespace os::device::extension::desktop::tuvrik
