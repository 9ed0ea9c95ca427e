/*
 * Describes the bar series' class as a ColumnSeries without further properties.
 */
#include "tk/charts/BarSeries.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(BarSeries, "tk.charts::BarSeries", b)
{
    b.base<ColumnSeries>();
}

BarSeries::BarSeries() = default;

BarSeries::~BarSeries() = default;

} // namespace tk
