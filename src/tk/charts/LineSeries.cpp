/*
 * Turns the shown values into points and builds the line, the markers and the hit test from them.
 * All three go through pointAt, so they stay together while a slide effect moves the points. A
 * point with NaN coordinates stands for an item that cannot be placed, and callers must test for
 * it.
 */
#include "tk/charts/LineSeries.h"

#include "rt/core/Class.h"
#include "tk/charts/CartesianChart.h"
#include "tk/graphics/Canvas.h"

#include <QPolygonF>

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(LineSeries, "tk.charts::LineSeries", b)
{
    b.base<CartesianSeries>().property("markers", &LineSeries::markers, &LineSeries::setMarkers);
}

LineSeries::LineSeries() = default;

LineSeries::~LineSeries() = default;

void LineSeries::setMarkers(bool markers)
{
    assign(m_markers, markers, Invalidation::Paint);
}

QPointF LineSeries::pointAt(int index) const
{
    const CartesianChart* c = cartesian();
    const double v = shownValueAt(index);
    if (!c || std::isnan(v))
        return {std::nan(""), std::nan("")};
    const QRectF band = c->categoryBand(index);
    QPointF p = c->categoriesVertical() ? QPointF(c->valuePosition(v), band.center().y())
                                        : QPointF(band.center().x(), c->valuePosition(v));
    // The offset shrinks as the reveal advances: at a fraction of 0.25 the point is still three
    // quarters of it away from its final place.
    if (revealFraction() < 1 && reveal() == Reveal::Slide)
        p += slideOffset(QRectF(p, QSizeF())) * (1 - revealFraction());
    return p;
}

QPainterPath LineSeries::itemShape(int index) const
{
    QPainterPath path;
    const QPointF p = pointAt(index);
    if (std::isnan(p.x()))
        return path;
    double r = MARKER_RADIUS;
    // A zoom grows the marker about its point; the point itself does not move.
    if (reveal() == Reveal::Zoom)
        r *= revealFraction();
    path.addEllipse(p, r, r);
    return path;
}

int LineSeries::itemIndexAt(const QPointF& local) const
{
    int best = -1;
    // Starting at the reach makes it the limit as well: a point farther than 10 is never taken,
    // and -1 comes back when none is near.
    double bestDistance = HIT_RADIUS;
    for (int i = 0; i < itemCount(); ++i) {
        const QPointF p = pointAt(i);
        if (std::isnan(p.x()))
            continue;
        const double d = std::hypot(p.x() - local.x(), p.y() - local.y());
        // With equal distances the later item wins, as the comparison includes equality.
        if (d <= bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

QColor LineSeries::legendColor() const
{
    return stroke() ? stroke()->strokeStyle().color : rgbColor(defaultColor());
}

void LineSeries::paintContent(Canvas& canvas)
{
    UIComponent::paintContent(canvas);
    const StrokeStyle style = stroke() ? stroke()->strokeStyle() : StrokeStyle::solid(2, defaultColor());
    QPainterPath line;
    bool open = false;
    for (int i = 0; i < itemCount(); ++i) {
        const QPointF p = pointAt(i);
        if (std::isnan(p.x())) {
            // A missing value breaks the line: for 3, NaN, 5, 6 the line restarts at 5 instead of
            // bridging the gap.
            open = false;
            continue;
        }
        if (open)
            line.lineTo(p);
        else
            line.moveTo(p);
        open = true;
    }
    // A lone point leaves only a move in the path, which counts as empty, so it shows only when
    // markers are on.
    if (!line.isEmpty())
        canvas.drawPath(line, FillStyle::none(), style);
    if (!m_markers)
        return;
    for (int i = 0; i < itemCount(); ++i)
        if (const QPainterPath marker = itemShape(i); !marker.isEmpty())
            canvas.drawEllipse(marker.boundingRect(), FillStyle::solid(0xFFFFFF), style);
}

} // namespace tk
