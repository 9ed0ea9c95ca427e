#pragma once

#include "tk/charts/ColumnSeries.h"

namespace tk {

// The bars of a bar chart: columns laid along the value axis, from the
// left, one per category down the side.
class BarSeries : public ColumnSeries {
    RT_OBJECT
public:
    BarSeries();
    ~BarSeries() override;
};

using BarSeriesPtr = std::shared_ptr<BarSeries>;

} // namespace tk
