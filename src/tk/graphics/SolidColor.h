/*
 * Holds a colour and an alpha that can be changed through setters, each passing its property name
 * to update(), and supplies them as a fill.
 */
#pragma once

#include "tk/graphics/GraphicStyle.h"
#include "tk/graphics/IFill.h"

namespace tk {

// A fill of one colour (0xRRGGBB) with an alpha of 0..1.
class SolidColor : public GraphicStyle, public IFill {
    RT_OBJECT
public:
    explicit SolidColor(std::uint32_t color = 0, double alpha = 1);

    std::uint32_t color() const { return m_color; }
    // Masked before update(), so a value differing only in the top byte arrives as the same
    // colour.
    void setColor(std::uint32_t color) { update(m_color, color & 0xFFFFFFu, QStringLiteral("color")); }
    double alpha() const { return m_alpha; }
    void setAlpha(double alpha) { update(m_alpha, alpha, QStringLiteral("alpha")); }

    FillStyle fillStyle(const QRectF& bounds) const override;

private:
    std::uint32_t m_color;
    double m_alpha;
};

using SolidColorPtr = std::shared_ptr<SolidColor>;

} // namespace tk
