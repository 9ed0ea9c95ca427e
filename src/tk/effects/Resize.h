#pragma once

#include "tk/effects/Effect.h"

#include <limits>

namespace tk {

// Animates the target's width and height; a size left NaN keeps the value
// the target has when the effect starts. The sizes are written through the
// target's own setters, so a component's layout sees explicit sizes.
class Resize : public Effect {
    RT_OBJECT
public:
    explicit Resize(const DisplayObjectPtr& target = nullptr) : Effect(target) {}

    double widthFrom() const { return m_widthFrom; }
    void setWidthFrom(double width) { m_widthFrom = width; }
    double widthTo() const { return m_widthTo; }
    void setWidthTo(double width) { m_widthTo = width; }
    double heightFrom() const { return m_heightFrom; }
    void setHeightFrom(double height) { m_heightFrom = height; }
    double heightTo() const { return m_heightTo; }
    void setHeightTo(double height) { m_heightTo = height; }

protected:
    void captureStartValues() override;
    void applyFraction(double fraction) override;

private:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    double m_widthFrom = NaN;
    double m_widthTo = NaN;
    double m_heightFrom = NaN;
    double m_heightTo = NaN;
    // Which sizes the effect changes (a size with neither end set is left alone).
    bool m_width = false, m_height = false;
    double m_w0 = 0, m_w1 = 0, m_h0 = 0, m_h1 = 0;
};

} // namespace tk
