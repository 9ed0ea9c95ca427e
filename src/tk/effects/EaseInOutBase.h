#pragma once

#include "rt/core/Object.h"
#include "tk/effects/IEaser.h"

namespace tk {

// An easing that accelerates during the first `easeInFraction` of the time
// and decelerates during the rest; subclasses give the two curves.
class EaseInOutBase : public rt::Object, public IEaser {
    RT_OBJECT
public:
    explicit EaseInOutBase(double easeInFraction = 0.5);

    double easeInFraction() const { return m_easeInFraction; }
    void setEaseInFraction(double fraction);

    double ease(double fraction) const override;

protected:
    // Both map 0..1 onto 0..1.
    virtual double easeIn(double fraction) const { return fraction; }
    virtual double easeOut(double fraction) const { return fraction; }

private:
    double m_easeInFraction;
};

} // namespace tk
