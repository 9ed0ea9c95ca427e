#pragma once

#include "tk/charts/Series.h"

namespace tk {

class CartesianChart;

// A series of a chart with axes: its items placed by the chart's category
// bands and value axis.
class CartesianSeries : public Series {
    RT_OBJECT
public:
    ~CartesianSeries() override;

protected:
    CartesianSeries();
    CartesianChart* cartesian() const;
    // Where the value axis' zero (or its nearest end) lies in the series' space.
    double basePosition() const;
    // The offset the items slide in from: from the base, along the value axis.
    QPointF slideOffset(const QRectF& item) const;
};

} // namespace tk
