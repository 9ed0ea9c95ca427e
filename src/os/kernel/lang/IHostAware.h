#pragma once

#include "rt/core/Object.h"

namespace os::kernel::lang {

// Knows the object that hosts it (an editor its view, for one).
// A change is announced by a ChangeEvent "hostChange".
class IHostAware {
    RT_INTERFACE
public:
    static inline const QString HOST_CHANGE = QStringLiteral("hostChange");

    virtual ~IHostAware() = default;

    virtual rt::Value host() const = 0;
    virtual void setHost(const rt::Value& host) = 0;
};

} // namespace os::kernel::lang
