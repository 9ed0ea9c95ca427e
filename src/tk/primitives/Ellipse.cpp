/*
 * Draws an ellipse inscribed in the inset box from shapeRect(), and resolves the fill against that
 * same rectangle so both share one geometry.
 */
#include "tk/primitives/Ellipse.h"

#include "rt/core/Class.h"
#include "tk/graphics/Canvas.h"

namespace tk {

RT_DEFINE_CLASS(Ellipse, "tk.primitives::Ellipse", b)
{
    b.base<FilledElement>();
}

Ellipse::Ellipse() = default;

Ellipse::~Ellipse() = default;

void Ellipse::paintContent(Canvas& canvas)
{
    FilledElement::paintContent(canvas);
    const QRectF shape = shapeRect();
    canvas.drawEllipse(shape, fillStyle(shape), strokeStyle());
}

} // namespace tk
