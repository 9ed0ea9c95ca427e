/*
 * Works out each column's rectangle from the chart's category band, the series' place in its
 * cluster and the position of the shown value, then turns it into a path with the reveal effect
 * applied.
 */
#include "tk/charts/ColumnSeries.h"

#include "rt/core/Class.h"
#include "tk/charts/CartesianChart.h"

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(ColumnSeries, "tk.charts::ColumnSeries", b)
{
    b.base<CartesianSeries>();
}

ColumnSeries::ColumnSeries() = default;

ColumnSeries::~ColumnSeries() = default;

QRectF ColumnSeries::itemRect(int index) const
{
    const CartesianChart* c = cartesian();
    const double v = shownValueAt(index);
    if (!c || std::isnan(v))
        return {};
    const QRectF band = c->categoryBand(index);
    const auto [place, count] = c->clusterOf(this);
    const double base = basePosition();
    const double end = c->valuePosition(v);
    if (c->categoriesVertical()) {
        // A band 100 high shared by two series gives each 100 * 0.7 / 2 = 35. The cluster starts
        // 15 in, so place 1 begins at 50.
        const double room = band.height() * BAND_SHARE / count;
        const double top = band.top() + band.height() * (1 - BAND_SHARE) / 2 + place * room;
        return QRectF(QPointF(std::min(base, end), top), QPointF(std::max(base, end), top + room));
    }
    const double room = band.width() * BAND_SHARE / count;
    const double left = band.left() + band.width() * (1 - BAND_SHARE) / 2 + place * room;
    // A negative value ends on the other side of the base, so the edges are ordered to keep the
    // height from going negative.
    return QRectF(QPointF(left, std::min(base, end)), QPointF(left + room, std::max(base, end)));
}

QPainterPath ColumnSeries::itemShape(int index) const
{
    QPainterPath path;
    const QRectF r = itemRect(index);
    if (r.isNull() && r.width() <= 0)
        return path;
    path.addRect(r);
    return revealed(path, slideOffset(r));
}

} // namespace tk
