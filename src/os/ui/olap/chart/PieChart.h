#pragma once

#include "os/ui/olap/chart/Chart.h"

namespace os::ui::olap::chart {

// A pie chart: its first dimension is `nameField`, its measures `valueFields`.
class PieChart : public Chart {
    RT_OBJECT
public:
    static inline const QString TYPE = QStringLiteral("pieChart");

    PieChart() { setType(TYPE); }

    // Never none: a blank field is added when there is no dimension.
    IChartFieldPtr nameField() const { return firstDimension(); }
    void setNameField(const IChartFieldPtr& field) { setFirstDimension(field); }
    rt::IListPtr valueFields() const { return measures(); }
    void setValueFields(const rt::IListPtr& fields) { setMeasures(fields); }

protected:
    QString dimensionElement() const override { return QStringLiteral("nameField"); }
    QString measuresElement() const override { return QStringLiteral("valueFields"); }
};

} // namespace os::ui::olap::chart
