#pragma once

#include "rt/core/Object.h"

namespace os::kernel::lang {

// Knows the object that a view, pop-up or window was opened for.
// A change is announced by a ChangeEvent "homeChange".
class IHomeAware {
    RT_INTERFACE
public:
    static inline const QString HOME_CHANGE = QStringLiteral("homeChange");

    virtual ~IHomeAware() = default;

    virtual rt::Value home() const = 0;
    virtual void setHome(const rt::Value& home) = 0;
};

} // namespace os::kernel::lang
