/*
 * Records drawing calls as shapes and replays them into a canvas. While a fill is open, its area
 * gathers in m_fillPath and its strokes in m_fillLines; flushFill then moves both to m_shapes,
 * area first. Segments from lineTo and curveTo gather in m_line until flushLine turns them into
 * one stroke with the current line style. Painting resolves the open fill and line into temporary
 * shapes, so it can happen in the middle of a drawing without ending anything. The bounds are
 * cached until changed marks them stale.
 */
#include "tk/graphics/Graphics.h"

#include "tk/graphics/Canvas.h"
#include "tk/display/DisplayObject.h"

#include <algorithm>

namespace tk {

Graphics::Graphics(DisplayObject* owner) : m_owner(owner) {}

Graphics::~Graphics() = default;

void Graphics::changed()
{
    // The cache is dropped before the owner is told, so an owner that asks for the bounds at once
    // gets fresh ones.
    m_boundsValid = false;
    if (m_owner)
        m_owner->invalidatePaint();
}

void Graphics::clear()
{
    m_shapes.clear();
    // The line style goes with the shapes, so lines stay off after a clear until lineStyle is
    // called again.
    m_stroke = StrokeStyle::none();
    m_filling = false;
    m_fill = FillStyle::none();
    m_fillPath = QPainterPath();
    m_fillPrimitives.clear();
    m_fillLines.clear();
    m_line = QPainterPath();
    m_pen = QPointF();
    changed();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha)
{
    // This must come before m_stroke changes, since flushLine gives the whole gathered line the
    // style held at that moment.
    flushLine();
    // A thickness of 300 is held to 255 and -1 to 0, while NaN switches lines off.
    m_stroke = std::isnan(thickness) ? StrokeStyle::none()
                                     : StrokeStyle::solid(std::clamp(thickness, 0.0, 255.0), color, alpha);
}

void Graphics::beginFill(std::uint32_t color, double alpha)
{
    // A fill still open is finished first, because startFill empties the path and the lists it has
    // gathered.
    flushFill();
    startFill(FillStyle::solid(color, alpha));
}

void Graphics::beginBitmapFill(const QImage& bitmap, const QTransform& matrix, bool repeat, bool smooth)
{
    flushFill();
    startFill(FillStyle::bitmap(bitmap, matrix, repeat, smooth));
}

void Graphics::endFill()
{
    flushFill();
    changed();
}

void Graphics::startFill(const FillStyle& fill)
{
    m_filling = true;
    m_fill = fill;
    m_fillPath = QPainterPath();
    m_fillPrimitives.clear();
    m_fillLines.clear();
}

void Graphics::drawRect(double x, double y, double width, double height)
{
    addPrimitive(Shape::Kind::Rect, QRectF(x, y, width, height));
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth, double ellipseHeight)
{
    if (std::isnan(ellipseHeight))
        ellipseHeight = ellipseWidth;
    // The ellipse sizes are full diameters: 20 by 10 gives radii of 10 and 5. Negative sizes end
    // up as 0, a square corner.
    addPrimitive(Shape::Kind::Rect, QRectF(x, y, width, height),
                 CornerRadii::uniform(std::max(0.0, ellipseWidth / 2), std::max(0.0, ellipseHeight / 2)));
}

void Graphics::drawCircle(double x, double y, double radius)
{
    addPrimitive(Shape::Kind::Ellipse, QRectF(x - radius, y - radius, 2 * radius, 2 * radius));
}

void Graphics::drawEllipse(double x, double y, double width, double height)
{
    addPrimitive(Shape::Kind::Ellipse, QRectF(x, y, width, height));
}

void Graphics::addPrimitive(Shape::Kind kind, const QRectF& rect, const CornerRadii& radii)
{
    flushLine();
    if (m_filling) {
        if (kind == Shape::Kind::Ellipse)
            m_fillPath.addEllipse(rect);
        else
            m_fillPath.addPath(radii.path(rect));
        // The shape is kept beside the path so that resolveFill can recognise a fill made of a
        // single rectangle or ellipse.
        m_fillPrimitives.push_back({kind, rect, radii});
    }
    if (m_stroke.enabled) {
        Shape outline;
        outline.kind = kind;
        outline.rect = rect;
        outline.radii = radii;
        outline.stroke = m_stroke;
        (m_filling ? m_fillLines : m_shapes).push_back(std::move(outline));
    }
    m_pen = rect.topLeft();
    changed();
}

void Graphics::moveTo(double x, double y)
{
    // A move breaks the line: what was drawn so far becomes a stroke of its own, and the next
    // segment starts at the new pen position.
    flushLine();
    m_pen = QPointF(x, y);
    if (m_filling)
        m_fillPath.moveTo(m_pen);
}

void Graphics::lineTo(double x, double y)
{
    const QPointF to(x, y);
    if (m_filling) {
        // An empty path would start at (0,0), and after a circle the path ends away from the pen,
        // which sits at the top left of the circle's box. A new subpath keeps a false edge out of
        // the area in both cases.
        if (m_fillPath.elementCount() == 0 || m_fillPath.currentPosition() != m_pen)
            m_fillPath.moveTo(m_pen);
        m_fillPath.lineTo(to);
        // Segments are counted too, so a rectangle followed by one line makes two primitives and
        // resolveFill treats the area as a path.
        m_fillPrimitives.push_back({Shape::Kind::Path, {}, {}});
    }
    if (m_stroke.enabled) {
        if (m_line.elementCount() == 0)
            m_line.moveTo(m_pen);
        m_line.lineTo(to);
    }
    m_pen = to;
    changed();
}

void Graphics::curveTo(double controlX, double controlY, double anchorX, double anchorY)
{
    const QPointF control(controlX, controlY);
    const QPointF to(anchorX, anchorY);
    if (m_filling) {
        if (m_fillPath.elementCount() == 0 || m_fillPath.currentPosition() != m_pen)
            m_fillPath.moveTo(m_pen);
        m_fillPath.quadTo(control, to);
        m_fillPrimitives.push_back({Shape::Kind::Path, {}, {}});
    }
    if (m_stroke.enabled) {
        if (m_line.elementCount() == 0)
            m_line.moveTo(m_pen);
        m_line.quadTo(control, to);
    }
    m_pen = to;
    changed();
}

void Graphics::flushLine()
{
    // One element is at most a starting point, with nothing to stroke; a start and one segment
    // make two.
    if (m_line.elementCount() < 2) {
        m_line = QPainterPath();
        return;
    }
    Shape line;
    line.path = m_line;
    line.stroke = m_stroke;
    (m_filling ? m_fillLines : m_shapes).push_back(std::move(line));
    m_line = QPainterPath();
}

namespace {
// The shapes that an open fill and an open line stand for, in paint order.
template <class Shape, class Primitive>
void resolveFill(const FillStyle& fill, const QPainterPath& fillPath, const std::vector<Primitive>& primitives,
                 const std::vector<Shape>& lines, std::vector<Shape>& out)
{
    // Without an area the lines are still passed on, so strokes drawn during an empty fill are not
    // lost.
    if (fillPath.isEmpty()) {
        out.insert(out.end(), lines.begin(), lines.end());
        return;
    }
    Shape area;
    area.fill = fill;
    auto firstLine = lines.begin();
    if (primitives.size() == 1 && primitives.front().kind != Shape::Kind::Path) {
        // A lone rectangle or ellipse stays one, and takes its own outline along.
        area.kind = primitives.front().kind;
        area.rect = primitives.front().rect;
        area.radii = primitives.front().radii;
        // The outline made by the same drawing call has equal kind, box and radii. It joins the
        // area, so the canvas gets fill and stroke in one call, and firstLine skips it to avoid
        // drawing it twice.
        if (!lines.empty() && lines.front().kind == area.kind && lines.front().rect == area.rect &&
            lines.front().radii == area.radii) {
            area.stroke = lines.front().stroke;
            ++firstLine;
        }
    } else {
        area.kind = Shape::Kind::Path;
        area.path = fillPath;
        area.path.setFillRule(Qt::OddEvenFill);
    }
    out.push_back(std::move(area));
    out.insert(out.end(), firstLine, lines.end());
}
} // namespace

void Graphics::flushFill()
{
    if (!m_filling)
        return;
    // The line is flushed while m_filling is still true, so it lands in m_fillLines and is painted
    // above this area.
    flushLine();
    resolveFill(m_fill, m_fillPath, m_fillPrimitives, m_fillLines, m_shapes);
    m_filling = false;
    m_fill = FillStyle::none();
    m_fillPath = QPainterPath();
    m_fillPrimitives.clear();
    m_fillLines.clear();
}

void Graphics::paint(Canvas& canvas) const
{
    const auto draw = [&canvas](const Shape& s) {
        switch (s.kind) {
        case Shape::Kind::Rect:
            canvas.drawRect(s.rect, s.radii, s.fill, s.stroke);
            break;
        case Shape::Kind::Ellipse:
            canvas.drawEllipse(s.rect, s.fill, s.stroke);
            break;
        case Shape::Kind::Path:
            canvas.drawPath(s.path, s.fill, s.stroke);
            break;
        }
    };
    for (const Shape& s : m_shapes)
        draw(s);
    if (!m_filling && m_line.elementCount() < 2)
        return;

    // What is still open is painted as if it had been ended now.
    std::vector<Shape> pending;
    // The open line is added to a copy, just as flushLine would add it to the member, because
    // painting must leave the recorded state alone.
    std::vector<Shape> lines = m_fillLines;
    if (m_line.elementCount() >= 2) {
        Shape line;
        line.path = m_line;
        line.stroke = m_stroke;
        lines.push_back(std::move(line));
    }
    if (m_filling)
        resolveFill(m_fill, m_fillPath, m_fillPrimitives, lines, pending);
    else
        pending = std::move(lines);
    for (const Shape& s : pending)
        draw(s);
}

bool Graphics::isEmpty() const
{
    return m_shapes.empty() && m_fillPath.isEmpty() && m_fillLines.empty() && m_line.elementCount() < 2;
}

QRectF Graphics::bounds() const
{
    if (m_boundsValid)
        return m_bounds;
    QRectF r;
    const auto add = [&r](const QRectF& area, const StrokeStyle& stroke) {
        // With e = 2, a box from 0 to 10 spans -2 to 12 before it joins the total.
        const double e = stroke.halfExtent();
        const QRectF grown = area.adjusted(-e, -e, e, e);
        r = r.isNull() ? grown : r.united(grown);
    };
    const auto addShape = [&add](const Shape& s) {
        add(s.kind == Shape::Kind::Path ? s.path.boundingRect() : s.rect, s.stroke);
    };
    for (const Shape& s : m_shapes)
        addShape(s);
    for (const Shape& s : m_fillLines)
        addShape(s);
    // The open fill and the open line count as well, since paint shows them before they are ended.
    if (!m_fillPath.isEmpty())
        add(m_fillPath.boundingRect(), StrokeStyle::none());
    if (m_line.elementCount() >= 2)
        add(m_line.boundingRect(), m_stroke);
    m_bounds = r;
    m_boundsValid = true;
    return r;
}

} // namespace tk
