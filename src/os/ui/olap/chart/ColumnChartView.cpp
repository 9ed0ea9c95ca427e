/*
 * Turns a ColumnChart description into the axes and series of a column chart. The axes are
 * configured from the x field, then each y field that passes the filter becomes one series, and
 * the finished list replaces the chart's series in one call.
 */
#include "os/ui/olap/chart/ColumnChartView.h"

#include "os/ui/olap/chart/ColumnChart.h"
#include "os/ui/olap/chart/LineChart.h"
#include "rt/core/Class.h"
#include "tk/charts/ColumnChart.h"
#include "tk/charts/ColumnSeries.h"
#include "tk/charts/LineSeries.h"
#include "tk/charts/SeriesZoom.h"

namespace os::ui::olap::chart {

RT_DEFINE_CLASS(ColumnChartView, "os.ui.olap.chart::ColumnChartView", b)
{
    b.base<AxisChartView>();
}

ColumnChartView::ColumnChartView() : AxisChartView(rt::make<tk::ColumnChart>()) {}

ColumnChartView::~ColumnChartView() = default;

rt::Value ColumnChartView::chartClass() const
{
    return ColumnChart::staticClass().value();
}

bool ColumnChartView::accepts(const IChartPtr& chart) const
{
    return static_cast<bool>(std::dynamic_pointer_cast<ColumnChart>(chart));
}

void ColumnChartView::build(const IChartPtr& described)
{
    // The cast is used unchecked, so the description must be one that accepts() agrees to.
    const auto columns = std::dynamic_pointer_cast<ColumnChart>(described);
    const IChartFieldPtr x = columns->xField();
    configureAxes(x, columns->xAxisTitle(), columns->yAxisTitle());
    std::vector<tk::SeriesPtr> series;
    for (const IChartFieldPtr& field : passingFields(columns->yFields())) {
        tk::SeriesPtr made;
        // The field's own type picks the series class, which lets lines and columns share one
        // chart; other types fall back to columns.
        if (field->type() == LineChart::TYPE)
            made = rt::make<tk::LineSeries>();
        else
            made = rt::make<tk::ColumnSeries>();
        describeSeries(*made, x->name(), field, zoomIn());
        series.push_back(made);
    }
    chart()->setSeries(std::move(series));
}

} // namespace os::ui::olap::chart
