#pragma once

#include "rt/core/Object.h"

namespace os::kernel::lang {

// The two-step life of objects that are made first and set up later.
class IInitializable {
    RT_INTERFACE
public:
    virtual ~IInitializable() = default;

    virtual void initialize(const rt::Value& data = rt::Value()) = 0;
    virtual void finalize(const rt::Value& data = rt::Value()) = 0;
};

} // namespace os::kernel::lang
