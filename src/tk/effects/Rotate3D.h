#pragma once

#include "tk/effects/Effect.h"

#include <limits>

namespace tk {

// Turns the target out of the screen's plane about its X and Y axes; the
// renderer projects it with perspective. While playing, the target is
// drawn as a cached snapshot (cacheAsBitmap), so a turning subtree is
// painted once and then only transformed.
//
// With autoCenterTransform the turn is about the target's centre (its
// transform centre is moved there at play); off (the default), about the
// transform centre the target already has. An angle left NaN keeps the
// target's current rotation for that end.
class Rotate3D : public Effect {
    RT_OBJECT
public:
    explicit Rotate3D(const DisplayObjectPtr& target = nullptr);

    double angleXFrom() const { return m_angleXFrom; }
    void setAngleXFrom(double degrees) { m_angleXFrom = degrees; }
    double angleXTo() const { return m_angleXTo; }
    void setAngleXTo(double degrees) { m_angleXTo = degrees; }
    double angleYFrom() const { return m_angleYFrom; }
    void setAngleYFrom(double degrees) { m_angleYFrom = degrees; }
    double angleYTo() const { return m_angleYTo; }
    void setAngleYTo(double degrees) { m_angleYTo = degrees; }
    bool autoCenterTransform() const { return m_autoCenterTransform; }
    void setAutoCenterTransform(bool center) { m_autoCenterTransform = center; }

protected:
    void captureStartValues() override;
    void applyFraction(double fraction) override;
    void finishPlay() override;

private:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    double m_angleXFrom = NaN;
    double m_angleXTo = NaN;
    double m_angleYFrom = NaN;
    double m_angleYTo = NaN;
    bool m_autoCenterTransform = false;
    double m_x0 = 0, m_x1 = 0, m_y0 = 0, m_y1 = 0;
    bool m_wasCached = false;
};

} // namespace tk
