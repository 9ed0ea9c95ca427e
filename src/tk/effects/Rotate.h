#pragma once

#include "tk/effects/Effect.h"

#include <limits>

namespace tk {

// Turns the target in the screen's plane (its rotation, degrees clockwise).
// With autoCenterTransform the turn is about the target's centre (its
// transform centre is moved there at play); off (the default), about the
// transform centre the target already has. An angle left NaN keeps the
// target's current rotation for that end.
class Rotate : public Effect {
    RT_OBJECT
public:
    explicit Rotate(const DisplayObjectPtr& target = nullptr) : Effect(target) {}

    double angleFrom() const { return m_angleFrom; }
    void setAngleFrom(double degrees) { m_angleFrom = degrees; }
    double angleTo() const { return m_angleTo; }
    void setAngleTo(double degrees) { m_angleTo = degrees; }
    bool autoCenterTransform() const { return m_autoCenterTransform; }
    void setAutoCenterTransform(bool center) { m_autoCenterTransform = center; }

protected:
    void captureStartValues() override;
    void applyFraction(double fraction) override;

private:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    double m_angleFrom = NaN;
    double m_angleTo = NaN;
    bool m_autoCenterTransform = false;
    double m_from = 0, m_to = 0;
};

} // namespace tk
