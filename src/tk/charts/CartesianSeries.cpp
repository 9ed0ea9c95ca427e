/*
 * Works out two things that series on axes share: where the base of their items lies, and how far
 * off the items start when they slide in. Both ask the chart for its direction or value axis and
 * fall back to zero without a CartesianChart.
 */
#include "tk/charts/CartesianSeries.h"

#include "rt/core/Class.h"
#include "tk/charts/CartesianChart.h"

#include <algorithm>

namespace tk {

RT_DEFINE_CLASS(CartesianSeries, "tk.charts::CartesianSeries", b)
{
    b.base<Series>();
}

CartesianSeries::CartesianSeries() = default;

CartesianSeries::~CartesianSeries() = default;

CartesianChart* CartesianSeries::cartesian() const
{
    // Null when the series has no chart or one of another kind, so callers check the result.
    return dynamic_cast<CartesianChart*>(chart());
}

double CartesianSeries::basePosition() const
{
    const CartesianChart* c = cartesian();
    if (!c)
        return 0;
    // Zero may lie outside the axis. With a range of 20 to 100 the base is at 20, with -50 to -10
    // it is at -10.
    const double zero = std::clamp(0.0, c->valueAxis()->minimum(), c->valueAxis()->maximum());
    return c->valuePosition(zero);
}

// The offset moves an item just out of the area: a bar whose right edge is at 80 starts 80 further
// left, and a column with its top at 30 in a height of 150 starts 120 lower.
QPointF CartesianSeries::slideOffset(const QRectF& item) const
{
    const CartesianChart* c = cartesian();
    if (!c)
        return {};
    // Columns and points rise from below the data area, bars come in from its left.
    return c->categoriesVertical() ? QPointF(-item.right(), 0) : QPointF(0, height() - item.top());
}

} // namespace tk
