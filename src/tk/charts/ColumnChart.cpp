/*
 * Registers the column chart, which adds no properties to CartesianChart's.
 */
#include "tk/charts/ColumnChart.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(ColumnChart, "tk.charts::ColumnChart", b)
{
    b.base<CartesianChart>();
}

ColumnChart::~ColumnChart() = default;

} // namespace tk
