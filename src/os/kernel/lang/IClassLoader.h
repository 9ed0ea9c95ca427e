#pragma once

#include "rt/core/Object.h"

namespace os::kernel::lang {

// A loader of classes. Nothing in the system uses one; the application's
// `classLoader` property holds another kind of object.
class IClassLoader {
    RT_INTERFACE
public:
    virtual ~IClassLoader() = default;
};

} // namespace os::kernel::lang
