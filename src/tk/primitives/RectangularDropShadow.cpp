/*
 * Paints a soft box shadow as an element. Distance, angle, colour and alpha are stored directly in
 * m_shadow, while blur and corner radii are kept in fields of their own and merged in by shadow()
 * at each paint. Code that needs the finished shadow has to go through shadow(), not m_shadow.
 */
#include "tk/primitives/RectangularDropShadow.h"

#include "rt/core/Class.h"

#include <algorithm>

namespace tk {

RT_DEFINE_CLASS(RectangularDropShadow, "tk.primitives::RectangularDropShadow", b)
{
    b.base<UIComponent>()
        .property("distance", &RectangularDropShadow::distance, &RectangularDropShadow::setDistance)
        .property("angle", &RectangularDropShadow::angle, &RectangularDropShadow::setAngle)
        .property("color", &RectangularDropShadow::color, &RectangularDropShadow::setColor)
        .property("shadowAlpha", &RectangularDropShadow::shadowAlpha, &RectangularDropShadow::setShadowAlpha)
        .property("blurX", &RectangularDropShadow::blurX, &RectangularDropShadow::setBlurX)
        .property("blurY", &RectangularDropShadow::blurY, &RectangularDropShadow::setBlurY)
        .property("tlRadius", &RectangularDropShadow::tlRadius, &RectangularDropShadow::setTlRadius)
        .property("trRadius", &RectangularDropShadow::trRadius, &RectangularDropShadow::setTrRadius)
        .property("brRadius", &RectangularDropShadow::brRadius, &RectangularDropShadow::setBrRadius)
        .property("blRadius", &RectangularDropShadow::blRadius, &RectangularDropShadow::setBlRadius);
}

RectangularDropShadow::RectangularDropShadow()
{
    setMouseEnabled(false);
}

RectangularDropShadow::~RectangularDropShadow() = default;

DropShadow RectangularDropShadow::shadow() const
{
    // A copy is filled in, so m_shadow keeps its own blur and radii, which are not used.
    DropShadow shadow = m_shadow;
    // The painter takes one blur, so blurX 4 with blurY 10 gives 10, and changing blurX below 10
    // has no effect.
    shadow.blur = std::max(m_blurX, m_blurY);
    // Each radius serves both axes, so the corners are circular.
    shadow.radii.topLeft = QSizeF(m_radii[0], m_radii[0]);
    shadow.radii.topRight = QSizeF(m_radii[1], m_radii[1]);
    shadow.radii.bottomRight = QSizeF(m_radii[2], m_radii[2]);
    shadow.radii.bottomLeft = QSizeF(m_radii[3], m_radii[3]);
    return shadow;
}

void RectangularDropShadow::paintContent(Canvas& canvas)
{
    UIComponent::paintContent(canvas);
    shadow().paint(canvas, QRectF(0, 0, width(), height()));
}

} // namespace tk
