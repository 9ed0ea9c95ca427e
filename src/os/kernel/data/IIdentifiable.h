#pragma once

#include "rt/core/Object.h"

namespace os::kernel::data {

// An object that names its identity and its class.
class IIdentifiable {
    RT_INTERFACE
public:
    virtual ~IIdentifiable() = default;

    virtual rt::Value getId() = 0;
    // The same member as rt::Object's: every implementer is an object.
    virtual const rt::Class& getClass() const = 0;
};

} // namespace os::kernel::data
