#pragma once

#include "rt/core/Object.h"

#include <memory>

namespace rt {

// An object that can make a copy of itself: a new object of its own class.
class ICloneable {
    RT_INTERFACE
public:
    virtual ~ICloneable() = default;

    virtual ObjectPtr clone() = 0;
};

using ICloneablePtr = std::shared_ptr<ICloneable>;

} // namespace rt
