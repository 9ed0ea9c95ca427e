#pragma once

#include "rt/core/Object.h"
#include "tk/effects/IEaser.h"

namespace tk {

// Constant speed: the change shown is the time elapsed.
class Linear : public rt::Object, public IEaser {
    RT_OBJECT
public:
    double ease(double fraction) const override { return fraction; }
};

} // namespace tk
