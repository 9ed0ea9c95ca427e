#pragma once

#include "rt/core/Object.h"

namespace os::kernel::lang {

// Knows the object it acts on.
// A change is announced by a ChangeEvent "targetChange".
class ITargetAware {
    RT_INTERFACE
public:
    static inline const QString TARGET_CHANGE = QStringLiteral("targetChange");

    virtual ~ITargetAware() = default;

    virtual rt::Value target() const = 0;
    virtual void setTarget(const rt::Value& target) = 0;
};

} // namespace os::kernel::lang
