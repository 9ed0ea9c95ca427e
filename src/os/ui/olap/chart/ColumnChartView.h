#pragma once

#include "os/ui/olap/chart/AxisChartView.h"

namespace os::ui::olap::chart {

// A column chart of a ColumnChart description: the x field on the category
// axis; per passing y field a column series, or a line series for a field of
// type "lineChart" (no id, style name, markers or colour); series zoom in.
class ColumnChartView : public AxisChartView {
    RT_OBJECT
public:
    ColumnChartView();
    ~ColumnChartView() override;

protected:
    rt::Value chartClass() const override;
    bool accepts(const IChartPtr& chart) const override;
    void build(const IChartPtr& chart) override;
};

using ColumnChartViewPtr = std::shared_ptr<ColumnChartView>;

} // namespace os::ui::olap::chart
