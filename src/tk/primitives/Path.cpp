/*
 * Parses the path text once, when it changes, and stretches the result to the element's size at
 * each paint. Measuring and painting share naturalSize(), so a path at its measured size is drawn
 * unscaled.
 */
#include "tk/primitives/Path.h"

#include "rt/core/Class.h"
#include "tk/graphics/Canvas.h"
#include "tk/graphics/PathData.h"

#include <algorithm>

namespace tk {

RT_DEFINE_CLASS(Path, "tk.primitives::Path", b)
{
    b.base<FilledElement>().property("data", &Path::data, &Path::setData);
}

Path::Path() = default;

Path::~Path() = default;

void Path::setData(const QString& data)
{
    if (!assign(m_data, data))
        return;
    m_shape = PathData::parse(data);
    // Asked for after the parse, so that m_shape already matches the new text.
    invalidate(Invalidation::Size | Invalidation::DisplayList | Invalidation::Paint);
}

namespace {
QSizeF naturalSize(const QPainterPath& shape)
{
    if (shape.isEmpty())
        return QSizeF(0, 0);
    const QRectF b = shape.boundingRect();
    // Measured from the origin, not from the shape's left edge: data spanning x 4 to 16 is 16
    // wide.
    return QSizeF(std::max(0.0, b.right()), std::max(0.0, b.bottom()));
}
} // namespace

void Path::measure()
{
    const QSizeF natural = naturalSize(m_shape);
    setMeasuredWidth(natural.width());
    setMeasuredHeight(natural.height());
    setMeasuredMinWidth(0);
    setMeasuredMinHeight(0);
}

void Path::paintContent(Canvas& canvas)
{
    FilledElement::paintContent(canvas);
    if (m_shape.isEmpty())
        return;
    const QSizeF natural = naturalSize(m_shape);
    // A zero extent keeps the scale at 1, which avoids a division by zero for a flat path.
    const double sx = (natural.width() > 0 && width() > 0) ? width() / natural.width() : 1;
    const double sy = (natural.height() > 0 && height() > 0) ? height() / natural.height() : 1;
    // Scaling the path and not the canvas leaves the stroke's thickness unstretched.
    const QPainterPath shape = (sx == 1 && sy == 1) ? m_shape : QTransform::fromScale(sx, sy).map(m_shape);
    canvas.drawPath(shape, fillStyle(shape.boundingRect()), strokeStyle());
}

} // namespace tk
