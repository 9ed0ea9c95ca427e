/*
 * Holds the size of the pie's hole and adds it to the properties that only affect looks.
 */
#include "tk/charts/PieChart.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(PieChart, "tk.charts::PieChart", b)
{
    b.base<ChartBase>().property("innerRadius", &PieChart::innerRadius, &PieChart::setInnerRadius);
}

PieChart::PieChart() = default;

PieChart::~PieChart() = default;

void PieChart::setInnerRadius(double radius)
{
    // The series work out their rings from this radius when building shapes, so they are repainted
    // along with the chart.
    if (assign(m_innerRadius, radius, Invalidation::Paint))
        for (const SeriesPtr& s : series())
            s->invalidatePaint();
}

QStringList PieChart::appearanceProperties() const
{
    return ChartBase::appearanceProperties() << QStringLiteral("innerRadius");
}

} // namespace tk
