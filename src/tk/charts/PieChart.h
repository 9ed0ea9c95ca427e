#pragma once

#include "tk/charts/ChartBase.h"

namespace tk {

// A chart of pie series, centred in its data area. `innerRadius` (0 to 1,
// a share of the radius) leaves a hole in the middle.
class PieChart : public ChartBase {
    RT_OBJECT
public:
    PieChart();
    ~PieChart() override;

    double innerRadius() const { return m_innerRadius; }
    void setInnerRadius(double radius);

    QStringList appearanceProperties() const override;

private:
    double m_innerRadius = 0;
};

using PieChartPtr = std::shared_ptr<PieChart>;

} // namespace tk
