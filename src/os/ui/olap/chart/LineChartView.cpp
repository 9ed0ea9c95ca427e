/*
 * Turns a LineChart description into axes and series, and lays out the view in its own two groups.
 * Each passing y field becomes a line or a column series according to its type, takes its own
 * colour if it has one, and then goes through the same describeSeries() step before the whole list
 * is handed to the chart.
 */
#include "os/ui/olap/chart/LineChartView.h"

#include "os/ui/olap/chart/ColumnChart.h"
#include "os/ui/olap/chart/LineChart.h"
#include "rt/core/Class.h"
#include "tk/charts/ColumnSeries.h"
#include "tk/charts/Legend.h"
#include "tk/charts/LineChart.h"
#include "tk/charts/LineSeries.h"
#include "tk/charts/SeriesSlide.h"
#include "tk/containers/VGroup.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"

namespace os::ui::olap::chart {

RT_DEFINE_CLASS(LineChartView, "os.ui.olap.chart::LineChartView", b)
{
    b.base<AxisChartView>();
}

LineChartView::LineChartView() : AxisChartView(rt::make<tk::LineChart>()) {}

LineChartView::~LineChartView() = default;

void LineChartView::createChildren()
{
    // Calls the AbstractChartView step by name, not that of the direct base AxisChartView, because
    // the chart and legend are placed here; an element added in both places would be arranged
    // twice.
    AbstractChartView::createChildren();
    auto upper = rt::make<tk::VGroup>();
    upper->setPercentWidth(100);
    upper->addElement(topContainer());
    auto lower = rt::make<tk::VGroup>();
    lower->setPercentWidth(100);
    // Only the lower group asks for a share of the height, so the upper one keeps to the size of
    // its content.
    lower->setPercentHeight(100);
    lower->addElement(chart());
    lower->addElement(legend());
    addElement(upper);
    addElement(lower);
}

rt::Value LineChartView::chartClass() const
{
    return LineChart::staticClass().value();
}

bool LineChartView::accepts(const IChartPtr& chart) const
{
    return static_cast<bool>(std::dynamic_pointer_cast<LineChart>(chart));
}

void LineChartView::build(const IChartPtr& described)
{
    // The result is used unchecked and relies on accepts() having agreed to the description.
    const auto line = std::dynamic_pointer_cast<LineChart>(described);
    const IChartFieldPtr x = line->xField();
    configureAxes(x, line->xAxisTitle(), line->yAxisTitle());
    std::vector<tk::SeriesPtr> series;
    for (const IChartFieldPtr& field : passingFields(line->yFields())) {
        // Stays empty for a field without a usable colour; the series then keeps its default fill
        // or stroke.
        const std::optional<std::uint32_t> color = colorOf(field->color());
        tk::SeriesPtr made;
        if (field->type() == ColumnChart::TYPE) {
            auto column = rt::make<tk::ColumnSeries>();
            column->setId(field->name());
            column->setStyleName(field->name());
            if (color)
                column->setFills({rt::make<tk::SolidColor>(*color)});
            made = column;
        } else {
            auto points = rt::make<tk::LineSeries>();
            points->setId(field->name());
            points->setMarkers(true);
            // One stroke draws the line and the markers' outline.
            if (color)
                points->setStroke(rt::make<tk::SolidColorStroke>(*color, 2));
            made = points;
        }
        // Runs for both series kinds, after their own settings, and binds them to the same x
        // field.
        describeSeries(*made, x->name(), field, slideIn());
        series.push_back(made);
    }
    chart()->setSeries(std::move(series));
}

} // namespace os::ui::olap::chart
