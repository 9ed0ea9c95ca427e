/*
 * Declares the pair of power curves that override the acceleration and deceleration hooks of
 * EaseInOutBase, which receives the split fraction while this class holds the exponent.
 */
#pragma once

#include "tk/effects/EaseInOutBase.h"

namespace tk {

// Polynomial acceleration and deceleration: fraction to the `exponent`.
class Power : public EaseInOutBase {
    RT_OBJECT
public:
    explicit Power(double easeInFraction = 0.5, double exponent = 2)
        : EaseInOutBase(easeInFraction), m_exponent(exponent)
    {
    }

    double exponent() const { return m_exponent; }
    // Stored unchecked. Fraction 0.5 to the exponent 2 gives 0.25; exponent 1 leaves it at 0.5.
    void setExponent(double exponent) { m_exponent = exponent; }

protected:
    double easeIn(double fraction) const override;
    double easeOut(double fraction) const override;

private:
    double m_exponent;
};

} // namespace tk
