#include "tk/primitives/Line.h"

#include "rt/core/Class.h"
#include "tk/graphics/Canvas.h"

#include <algorithm>
#include <cmath>

namespace tk {

RT_DEFINE_CLASS(Line, "tk.primitives::Line", b)
{
    b.base<StrokedElement>()
        .property("xFrom", &Line::xFrom, &Line::setXFrom)
        .property("yFrom", &Line::yFrom, &Line::setYFrom)
        .property("xTo", &Line::xTo, &Line::setXTo)
        .property("yTo", &Line::yTo, &Line::setYTo);
}

Line::Line() = default;

Line::~Line() = default;

void Line::setCoordinate(double& field, double value)
{
    assign(field, value, Invalidation::Size | Invalidation::DisplayList | Invalidation::Paint);
}

namespace {
// The stroke's thickness as a box extent (a hairline counts as one pixel).
double thickness(const StrokeStyle& s)
{
    return s.enabled ? std::max(1.0, s.weight) : 0;
}
} // namespace

void Line::measure()
{
    const StrokeStyle s = strokeStyle();
    const double dx = std::abs(m_xTo - m_xFrom);
    const double dy = std::abs(m_yTo - m_yFrom);
    setMeasuredWidth(dx > 0 ? dx : thickness(s));
    setMeasuredHeight(dy > 0 ? dy : thickness(s));
    setMeasuredMinWidth(0);
    setMeasuredMinHeight(0);
}

std::pair<QPointF, QPointF> Line::endPoints() const
{
    const double minX = std::min(m_xFrom, m_xTo);
    const double minY = std::min(m_yFrom, m_yTo);
    const double dx = std::abs(m_xTo - m_xFrom);
    const double dy = std::abs(m_yTo - m_yFrom);
    const double w = width();
    const double h = height();
    // Along an axis the line moves on, points scale with the box; across a
    // flat axis it runs through the middle, unless the box is stretched along it.
    const auto map = [](double v, double min, double extent, double size, bool isFrom, bool otherFlat) {
        if (extent > 0)
            return (v - min) * size / extent;
        if (otherFlat)
            return isFrom ? 0.0 : size; // a box of two flat axes: stretch along the first
        return size / 2;
    };
    const bool flatX = dx == 0;
    const bool flatY = dy == 0;
    const bool bothFlat = flatX && flatY;
    // A line of two equal points stretches horizontally when its box is wider than tall.
    const bool stretchX = bothFlat && w >= h;
    const QPointF from(map(m_xFrom, minX, dx, w, true, stretchX),
                       map(m_yFrom, minY, dy, h, true, bothFlat && !stretchX));
    const QPointF to(map(m_xTo, minX, dx, w, false, stretchX), map(m_yTo, minY, dy, h, false, bothFlat && !stretchX));
    return {from, to};
}

void Line::paintContent(Canvas& canvas)
{
    StrokedElement::paintContent(canvas);
    const StrokeStyle s = strokeStyle();
    if (!s.enabled)
        return;
    const auto [from, to] = endPoints();
    canvas.drawLine(from, to, s);
}

} // namespace tk
