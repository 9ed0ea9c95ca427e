#pragma once

#include "rt/core/Object.h"

#include <memory>

namespace tk {

// Maps the elapsed fraction of an animation (0 to 1) to the fraction of the
// change shown at that moment, so that motion can start slowly or settle.
class IEaser {
    RT_INTERFACE
public:
    virtual ~IEaser() = default;

    virtual double ease(double fraction) const = 0;
};

using IEaserPtr = std::shared_ptr<IEaser>;

} // namespace tk
