#pragma once

#include "os/ui/olap/chart/Chart.h"

namespace os::ui::olap::chart {

// A table: no dimension, its measures are its columns (`fields`).
class GridChart : public Chart {
    RT_OBJECT
public:
    static inline const QString TYPE = QStringLiteral("gridChart");

    GridChart() { setType(TYPE); }

    rt::IListPtr fields() const { return measures(); }
    void setFields(const rt::IListPtr& fields) { setMeasures(fields); }

protected:
    QString measuresElement() const override { return QStringLiteral("fields"); }
};

} // namespace os::ui::olap::chart
