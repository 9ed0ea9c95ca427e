#pragma once

#include "rt/core/Object.h"

namespace os::kernel::lang {

// Knows the object that owns it.
// A change is announced by the runtime's "propertyChange" naming "owner".
class IOwnerAware {
    RT_INTERFACE
public:
    virtual ~IOwnerAware() = default;

    virtual rt::Value owner() const = 0;
    virtual void setOwner(const rt::Value& owner) = 0;
};

} // namespace os::kernel::lang
