/*
 * Registers the line chart, which adds no properties to CartesianChart's.
 */
#include "tk/charts/LineChart.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(LineChart, "tk.charts::LineChart", b)
{
    b.base<CartesianChart>();
}

LineChart::~LineChart() = default;

} // namespace tk
