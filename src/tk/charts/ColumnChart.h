#pragma once

#include "tk/charts/CartesianChart.h"

namespace tk {

// A chart of columns over categories along the bottom.
class ColumnChart : public CartesianChart {
    RT_OBJECT
public:
    ColumnChart() : CartesianChart(false) {}
    ~ColumnChart() override;
};

using ColumnChartPtr = std::shared_ptr<ColumnChart>;

} // namespace tk
