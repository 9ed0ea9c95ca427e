/*
 * Turns a bar chart description into bar series on a toolkit bar chart. Unqualified `BarChart` is
 * the description class here, while `tk::BarChart` is the control that draws it.
 */
#include "os/ui/olap/chart/BarChartView.h"

#include "os/ui/olap/chart/BarChart.h"
#include "rt/core/Class.h"
#include "tk/charts/BarChart.h"
#include "tk/charts/BarSeries.h"
#include "tk/charts/SeriesZoom.h"

namespace os::ui::olap::chart {

RT_DEFINE_CLASS(BarChartView, "os.ui.olap.chart::BarChartView", b)
{
    b.base<AxisChartView>();
}

BarChartView::BarChartView() : AxisChartView(rt::make<tk::BarChart>()) {}

BarChartView::~BarChartView() = default;

rt::Value BarChartView::chartClass() const
{
    return BarChart::staticClass().value();
}

bool BarChartView::accepts(const IChartPtr& chart) const
{
    return static_cast<bool>(std::dynamic_pointer_cast<BarChart>(chart));
}

void BarChartView::build(const IChartPtr& described)
{
    // The cast result is used untested, because configure() calls build() only after accepts() has
    // made the same cast succeed.
    const auto bars = std::dynamic_pointer_cast<BarChart>(described);
    // Reading yField() adds a blank field to a description without dimensions, so `y->name()`
    // below has an object to ask.
    const IChartFieldPtr y = bars->yField();
    // Bars turn the axes round: the x title belongs to the values.
    configureAxes(y, bars->yAxisTitle(), bars->xAxisTitle());
    std::vector<tk::SeriesPtr> series;
    for (const IChartFieldPtr& field : passingFields(bars->xFields())) {
        auto made = rt::make<tk::BarSeries>();
        describeSeries(*made, y->name(), field, zoomIn());
        series.push_back(made);
    }
    // The whole set is replaced at once, so series of an earlier description do not remain; when
    // no field passes, the chart is left without series.
    chart()->setSeries(std::move(series));
}

} // namespace os::ui::olap::chart
