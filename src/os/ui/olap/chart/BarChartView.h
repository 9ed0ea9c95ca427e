#pragma once

#include "os/ui/olap/chart/AxisChartView.h"

namespace os::ui::olap::chart {

// A bar chart of a BarChart description: the y field on the (vertical)
// category axis, the x axis title on the value axis and the y axis title on
// the category axis; per passing x field a bar series; series zoom in.
class BarChartView : public AxisChartView {
    RT_OBJECT
public:
    BarChartView();
    ~BarChartView() override;

protected:
    rt::Value chartClass() const override;
    bool accepts(const IChartPtr& chart) const override;
    void build(const IChartPtr& chart) override;
};

using BarChartViewPtr = std::shared_ptr<BarChartView>;

} // namespace os::ui::olap::chart
