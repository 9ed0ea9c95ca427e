#pragma once

#include "os/ui/olap/chart/AxisChart.h"

namespace os::ui::olap::chart {

// A chart of columns: its first dimension is `xField`, its measures `yFields`.
class ColumnChart : public AxisChart {
    RT_OBJECT
public:
    static inline const QString TYPE = QStringLiteral("columnChart");

    ColumnChart() : AxisChart(TYPE, QStringLiteral("xField"), QStringLiteral("yFields")) {}

    // Never none: a blank field is added when there is no dimension.
    IChartFieldPtr xField() const { return firstDimension(); }
    void setXField(const IChartFieldPtr& field) { setFirstDimension(field); }
    rt::IListPtr yFields() const { return measures(); }
    void setYFields(const rt::IListPtr& fields) { setMeasures(fields); }
};

} // namespace os::ui::olap::chart
