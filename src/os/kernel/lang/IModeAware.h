#pragma once

#include "rt/core/Object.h"

namespace os::kernel::lang {

// Works in a named mode.
// A change is announced by a ChangeEvent "modeChange".
class IModeAware {
    RT_INTERFACE
public:
    static inline const QString MODE_CHANGE = QStringLiteral("modeChange");

    virtual ~IModeAware() = default;

    virtual QString mode() const = 0;
    virtual void setMode(const QString& mode) = 0;
};

} // namespace os::kernel::lang
