#pragma once

#include "tk/charts/CartesianSeries.h"

namespace tk {

// One column per category from the value axis' zero to the item's value,
// filled with the series' fill; the visible column series of a chart stand
// side by side in each band. In a chart whose categories run down the side
// the columns lie as bars.
class ColumnSeries : public CartesianSeries {
    RT_OBJECT
public:
    // The share of a band that its columns take.
    static constexpr double BAND_SHARE = 0.7;

    ColumnSeries();
    ~ColumnSeries() override;

    bool clustered() const override { return true; }
    // The column of an item as laid out (no effect), in the series' space.
    QRectF itemRect(int index) const;
    QPainterPath itemShape(int index) const override;
};

using ColumnSeriesPtr = std::shared_ptr<ColumnSeries>;

} // namespace tk
