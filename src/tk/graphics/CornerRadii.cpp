/*
 * Computes with the radii of a rectangle's corners and builds its outline. path() first settles
 * the plain rectangle, then fits the radii to the edges, squares off corners that are flat on one
 * axis, and only draws arcs by hand when the corners differ.
 */
#include "tk/graphics/CornerRadii.h"

#include <algorithm>

namespace tk {

namespace {
QSizeF shrink(const QSizeF& s, double amount)
{
    return QSizeF(std::max(0.0, s.width() - amount), std::max(0.0, s.height() - amount));
}
} // namespace

bool CornerRadii::isZero() const
{
    // One flat axis is enough to make a corner square, so radii of 8 by 0 count as zero.
    const auto zero = [](const QSizeF& s) { return s.width() <= 0 || s.height() <= 0; };
    return zero(topLeft) && zero(topRight) && zero(bottomRight) && zero(bottomLeft);
}

CornerRadii CornerRadii::shrunk(double amount) const
{
    return {shrink(topLeft, amount), shrink(topRight, amount), shrink(bottomRight, amount), shrink(bottomLeft, amount)};
}

CornerRadii CornerRadii::fittedTo(const QRectF& rect) const
{
    // The common scale that keeps every pair of corners on one edge within that edge.
    double scale = 1;
    // Guards the division too: a negative edge with no radii would otherwise divide by 0.
    const auto limit = [&scale](double sum, double edge) {
        if (sum > edge && sum > 0)
            scale = std::min(scale, edge / sum);
    };
    // Two top corners 30 wide on an edge of 40 add up to 60, so the scale drops to 2/3 and each
    // becomes 20. The smallest scale of the four edges applies to all corners, which keeps their
    // proportions.
    limit(topLeft.width() + topRight.width(), rect.width());
    limit(bottomLeft.width() + bottomRight.width(), rect.width());
    limit(topLeft.height() + bottomLeft.height(), rect.height());
    limit(topRight.height() + bottomRight.height(), rect.height());
    if (scale >= 1)
        return *this;
    return {topLeft * scale, topRight * scale, bottomRight * scale, bottomLeft * scale};
}

QPainterPath CornerRadii::path(const QRectF& rect) const
{
    QPainterPath p;
    if (isZero()) {
        p.addRect(rect);
        return p;
    }
    CornerRadii r = fittedTo(rect);
    // A corner flat on one axis is square.
    for (QSizeF* corner : {&r.topLeft, &r.topRight, &r.bottomRight, &r.bottomLeft})
        if (corner->isEmpty())
            *corner = QSizeF(0, 0);
    if (r.isUniform()) {
        p.addRoundedRect(rect, r.topLeft.width(), r.topLeft.height());
        return p;
    }
    // Here `rt` is the right edge and hides the namespace of that name.
    const double l = rect.left(), t = rect.top(), rt = rect.right(), b = rect.bottom();
    // Runs clockwise from the end of the top left corner; each line stops one radius short of the
    // next corner.
    p.moveTo(l + r.topLeft.width(), t);
    p.lineTo(rt - r.topRight.width(), t);
    if (!r.topRight.isEmpty())
        p.arcTo(QRectF(rt - 2 * r.topRight.width(), t, 2 * r.topRight.width(), 2 * r.topRight.height()), 90, -90);
    p.lineTo(rt, b - r.bottomRight.height());
    if (!r.bottomRight.isEmpty())
        p.arcTo(QRectF(rt - 2 * r.bottomRight.width(), b - 2 * r.bottomRight.height(), 2 * r.bottomRight.width(),
                       2 * r.bottomRight.height()),
                0, -90);
    p.lineTo(l + r.bottomLeft.width(), b);
    if (!r.bottomLeft.isEmpty())
        p.arcTo(QRectF(l, b - 2 * r.bottomLeft.height(), 2 * r.bottomLeft.width(), 2 * r.bottomLeft.height()), 270,
                -90);
    p.lineTo(l, t + r.topLeft.height());
    // Ends where the path began, so closing it adds no visible edge.
    if (!r.topLeft.isEmpty())
        p.arcTo(QRectF(l, t, 2 * r.topLeft.width(), 2 * r.topLeft.height()), 180, -90);
    p.closeSubpath();
    return p;
}

} // namespace tk
