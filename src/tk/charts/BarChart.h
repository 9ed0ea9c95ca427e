#pragma once

#include "tk/charts/CartesianChart.h"

namespace tk {

// A chart of horizontal bars: categories down the left side, values along the bottom.
class BarChart : public CartesianChart {
    RT_OBJECT
public:
    BarChart() : CartesianChart(true) {}
    ~BarChart() override;
};

using BarChartPtr = std::shared_ptr<BarChart>;

} // namespace tk
