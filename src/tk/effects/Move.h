#pragma once

#include "tk/effects/Effect.h"

#include <limits>

namespace tk {

// Animates the target's position; a coordinate left NaN keeps the value the
// target has when the effect starts.
class Move : public Effect {
    RT_OBJECT
public:
    explicit Move(const DisplayObjectPtr& target = nullptr) : Effect(target) {}

    double xFrom() const { return m_xFrom; }
    void setXFrom(double x) { m_xFrom = x; }
    double xTo() const { return m_xTo; }
    void setXTo(double x) { m_xTo = x; }
    double yFrom() const { return m_yFrom; }
    void setYFrom(double y) { m_yFrom = y; }
    double yTo() const { return m_yTo; }
    void setYTo(double y) { m_yTo = y; }

protected:
    void captureStartValues() override;
    void applyFraction(double fraction) override;

private:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    double m_xFrom = NaN;
    double m_xTo = NaN;
    double m_yFrom = NaN;
    double m_yTo = NaN;
    double m_x0 = 0, m_x1 = 0, m_y0 = 0, m_y1 = 0;
};

} // namespace tk
