#pragma once

#include "tk/effects/EaseInOutBase.h"

namespace tk {

// Quarter sine waves for the acceleration and the deceleration.
class Sine : public EaseInOutBase {
    RT_OBJECT
public:
    explicit Sine(double easeInFraction = 0.5) : EaseInOutBase(easeInFraction) {}

protected:
    double easeIn(double fraction) const override;
    double easeOut(double fraction) const override;
};

} // namespace tk
