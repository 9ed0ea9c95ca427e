#pragma once

#include "os/ui/olap/chart/AxisChart.h"

namespace os::ui::olap::chart {

// A chart of bars: its first dimension is `yField`, its measures `xFields`.
class BarChart : public AxisChart {
    RT_OBJECT
public:
    static inline const QString TYPE = QStringLiteral("barChart");

    BarChart() : AxisChart(TYPE, QStringLiteral("yField"), QStringLiteral("xFields")) {}

    // Never none: a blank field is added when there is no dimension.
    IChartFieldPtr yField() const { return firstDimension(); }
    void setYField(const IChartFieldPtr& field) { setFirstDimension(field); }
    rt::IListPtr xFields() const { return measures(); }
    void setXFields(const rt::IListPtr& fields) { setMeasures(fields); }
};

} // namespace os::ui::olap::chart
