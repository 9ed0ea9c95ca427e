/*
 * Builds each pie slice from the item's share of the positive values and from the ring this series
 * occupies. Visible series of the same pie share the radius as nested rings, the first in the list
 * innermost, so hiding one changes the rings of the others.
 */
#include "tk/charts/PieSeries.h"

#include "rt/core/Class.h"
#include "tk/charts/PieChart.h"

#include <cmath>
#include <numbers>

namespace tk {

RT_DEFINE_CLASS(PieSeries, "tk.charts::PieSeries", b)
{
    b.base<Series>().property("nameField", &PieSeries::nameField, &PieSeries::setNameField);
}

PieSeries::PieSeries() = default;

PieSeries::~PieSeries() = default;

PieChart* PieSeries::pie() const
{
    return dynamic_cast<PieChart*>(chart());
}

std::pair<double, double> PieSeries::ring() const
{
    // In a 200 by 200 area with an inner radius of 0.4 and two visible series, the rings run from
    // 40 to 70 and from 70 to 100.
    const double outer = std::min(width(), height()) / 2;
    const PieChart* owner = pie();
    const double inner = outer * (owner ? std::clamp(owner->innerRadius(), 0.0, 1.0) : 0);
    int place = 0;
    int count = 0;
    if (owner)
        for (const SeriesPtr& s : owner->series()) {
            if (!s->visible())
                continue;
            if (s.get() == this)
                place = count;
            ++count;
        }
    // At least one, so that the division holds without an owning chart or with every series
    // hidden.
    count = std::max(1, count);
    const double step = (outer - inner) / count;
    return {inner + place * step, inner + (place + 1) * step};
}

QPainterPath PieSeries::itemShape(int index) const
{
    QPainterPath path;
    double total = 0;
    double before = 0;
    for (int i = 0; i < itemCount(); ++i) {
        const double v = shownValueAt(i);
        // Missing, zero and negative values take no part in the total and get no slice.
        if (std::isnan(v) || v <= 0)
            continue;
        if (i < index)
            before += v;
        total += v;
    }
    const double value = shownValueAt(index);
    if (total <= 0 || std::isnan(value) || value <= 0)
        return path;
    auto [inner, outer] = ring();
    // Scaling both radii makes the ring grow out of the centre while its angles stay put.
    if (reveal() == Reveal::Zoom && revealFraction() < 1) {
        inner *= revealFraction();
        outer *= revealFraction();
    }
    const QPointF c(width() / 2, height() / 2);
    // Degrees, counter-clockwise from three o'clock as QPainterPath counts them.
    const double start = 90 - 360 * before / total;
    // Negative sweeps run clockwise from the top. For values 1, 1, 2 the third slice starts at 90
    // - 360 * 2 / 4 = -90 and sweeps -180, back to the top.
    const double sweep = -360 * value / total;
    const QRectF outerRect(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
    const QRectF innerRect(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner);
    path.arcMoveTo(outerRect, start);
    path.arcTo(outerRect, start, sweep);
    // The inner arc is drawn backwards so that the outline runs round the slice without crossing
    // itself; with no hole it goes to the centre instead.
    if (inner > 0)
        path.arcTo(innerRect, start + sweep, -sweep);
    else
        path.lineTo(c);
    path.closeSubpath();
    return path;
}

} // namespace tk
