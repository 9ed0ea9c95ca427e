#pragma once

#include "os/ui/olap/chart/AxisChartView.h"

namespace os::ui::olap::chart {

// A line chart of a LineChart description: the x field on the category
// axis; per passing y field a line series with circle markers (stroke of
// weight 2 in the field's colour), or a column series (id and style name the
// field's name, filled with its colour) for a field of type "columnChart";
// series slide in. Its parts lie in two stacked groups, the top container in
// the first.
class LineChartView : public AxisChartView {
    RT_OBJECT
public:
    LineChartView();
    ~LineChartView() override;

protected:
    void createChildren() override;
    rt::Value chartClass() const override;
    bool accepts(const IChartPtr& chart) const override;
    void build(const IChartPtr& chart) override;
};

using LineChartViewPtr = std::shared_ptr<LineChartView>;

} // namespace os::ui::olap::chart
