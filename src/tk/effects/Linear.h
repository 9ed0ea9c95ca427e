#pragma once

#include "rt/Object.h"
#include "tk/IEaser.h"

namespace tk {

// Constant speed: the change shown is the time elapsed.
class Linear : public rt::Object, public IEaser {
    RT_OBJECT
public:
    double ease(double fraction) const override { return fraction; }
};

} // namespace tk
