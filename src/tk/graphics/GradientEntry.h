#pragma once

#include "tk/graphics/GraphicStyle.h"

#include <limits>

namespace tk {

// One stop of a gradient: a colour (0xRRGGBB), its alpha, and where along
// the gradient it sits (ratio 0..1; NaN spreads the stop evenly between its
// neighbours).
class GradientEntry : public GraphicStyle {
    RT_OBJECT
public:
    explicit GradientEntry(std::uint32_t color = 0, double ratio = std::numeric_limits<double>::quiet_NaN(),
                           double alpha = 1);

    std::uint32_t color() const { return m_color; }
    void setColor(std::uint32_t color) { update(m_color, color & 0xFFFFFFu, QStringLiteral("color")); }
    double ratio() const { return m_ratio; }
    void setRatio(double ratio) { update(m_ratio, ratio, QStringLiteral("ratio")); }
    double alpha() const { return m_alpha; }
    void setAlpha(double alpha) { update(m_alpha, alpha, QStringLiteral("alpha")); }

private:
    std::uint32_t m_color;
    double m_ratio;
    double m_alpha;
};

using GradientEntryPtr = std::shared_ptr<GradientEntry>;

} // namespace tk
