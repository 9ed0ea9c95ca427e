/*
 * Draws a rectangle whose per-corner radii fall back to the two general ones. NaN marks a corner
 * value as unset, which leaves 0 free to mean a square corner. The setters store raw values and
 * ask for a repaint; cornerRadii() resolves the fallbacks at each paint, so the order of setting
 * does not matter.
 */
#include "tk/primitives/Rect.h"

#include "rt/core/Class.h"
#include "tk/graphics/Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tk {

RT_DEFINE_CLASS(Rect, "tk.primitives::Rect", b)
{
    b.base<FilledElement>()
        .property("radiusX", &Rect::radiusX, &Rect::setRadiusX)
        .property("radiusY", &Rect::radiusY, &Rect::setRadiusY)
        .property("topLeftRadiusX", &Rect::topLeftRadiusX, &Rect::setTopLeftRadiusX)
        .property("topLeftRadiusY", &Rect::topLeftRadiusY, &Rect::setTopLeftRadiusY)
        .property("topRightRadiusX", &Rect::topRightRadiusX, &Rect::setTopRightRadiusX)
        .property("topRightRadiusY", &Rect::topRightRadiusY, &Rect::setTopRightRadiusY)
        .property("bottomRightRadiusX", &Rect::bottomRightRadiusX, &Rect::setBottomRightRadiusX)
        .property("bottomRightRadiusY", &Rect::bottomRightRadiusY, &Rect::setBottomRightRadiusY)
        .property("bottomLeftRadiusX", &Rect::bottomLeftRadiusX, &Rect::setBottomLeftRadiusX)
        .property("bottomLeftRadiusY", &Rect::bottomLeftRadiusY, &Rect::setBottomLeftRadiusY);
}

Rect::Rect()
{
    std::fill(std::begin(m_corners), std::end(m_corners), std::numeric_limits<double>::quiet_NaN());
}

Rect::~Rect() = default;

void Rect::setRadius(double& field, double value)
{
    // NaN differs from itself under ==, so a NaN-aware comparison is used to treat unsetting an
    // unset radius as no change.
    assign(field, value, Invalidation::Paint, Equality::NativeNaNEqual);
}

CornerRadii Rect::cornerRadii() const
{
    const double defaultX = std::isnan(m_radiusX) ? 0 : m_radiusX;
    const double defaultY = (std::isnan(m_radiusY) || m_radiusY == 0) ? defaultX : m_radiusY;
    const auto corner = [&](int i) {
        const double x = m_corners[i];
        const double y = m_corners[i + 1];
        if (std::isnan(x) && std::isnan(y))
            return QSizeF(defaultX, defaultY);
        // With radiusX 6, a corner with only Y set to 3 becomes 6 x 3, and one with only X set to
        // 10 becomes 10 x 10.
        const double rx = std::isnan(x) ? defaultX : x;
        return QSizeF(rx, std::isnan(y) ? rx : y);
    };
    return {corner(0), corner(2), corner(4), corner(6)};
}

void Rect::paintContent(Canvas& canvas)
{
    FilledElement::paintContent(canvas);
    const QRectF shape = shapeRect();
    // The radii describe the full box, so they shrink by the same inset as the shape.
    canvas.drawRect(shape, cornerRadii().shrunk(strokeInset()), fillStyle(shape), strokeStyle());
}

} // namespace tk
