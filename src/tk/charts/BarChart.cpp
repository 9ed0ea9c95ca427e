/*
 * Describes the bar chart's class as a CartesianChart without further properties.
 */
#include "tk/charts/BarChart.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(BarChart, "tk.charts::BarChart", b)
{
    b.base<CartesianChart>();
}

BarChart::~BarChart() = default;

} // namespace tk
