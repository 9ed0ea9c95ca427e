#pragma once

#include "tk/charts/CartesianChart.h"

namespace tk {

// A chart of lines (and columns) over categories along the bottom.
class LineChart : public CartesianChart {
    RT_OBJECT
public:
    LineChart() : CartesianChart(false) {}
    ~LineChart() override;
};

using LineChartPtr = std::shared_ptr<LineChart>;

} // namespace tk
