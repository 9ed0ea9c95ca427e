#pragma once

#include "rt/core/Object.h"

namespace os::kernel::core {

// Turns a value into the object to use, in a context (a drag-and-drop
// resolver gets the dragged data and the adapter that asks).
class IResolver {
    RT_INTERFACE
public:
    virtual ~IResolver() = default;

    virtual rt::Value resolve(const rt::Value& value, const rt::Value& context) = 0;
};

} // namespace os::kernel::core
