/*
 * Turns a PieChart description into a toolkit pie chart: build() makes one pie series for each
 * value field that passes the base's measure filter and hands the list to the chart held by the
 * base. The slice fills are made once in the constructor and shared by those series.
 */
#include "os/ui/olap/chart/PieChartView.h"

#include "os/ui/olap/chart/PieChart.h"
#include "rt/core/Class.h"
#include "tk/charts/PieChart.h"
#include "tk/charts/PieSeries.h"
#include "tk/charts/SeriesInterpolate.h"
#include "tk/graphics/SolidColor.h"

namespace os::ui::olap::chart {

RT_DEFINE_CLASS(PieChartView, "os.ui.olap.chart::PieChartView", b)
{
    b.base<SeriesChartView>().property("seriesInterpolate", &PieChartView::seriesInterpolate);
}

namespace {
constexpr std::uint32_t SLICE_COLORS[] = {0x3366CC, 0xDC3912, 0xFF9900, 0x109618, 0x990099, 0x0099C6};
}

PieChartView::PieChartView()
    : SeriesChartView(rt::make<tk::PieChart>()), m_seriesInterpolate(rt::make<tk::SeriesInterpolate>())
{
    for (const std::uint32_t color : SLICE_COLORS)
        m_seriesFills.push_back(rt::make<tk::SolidColor>(color));
    m_seriesInterpolate->setDuration(EFFECT_DURATION);
}

PieChartView::~PieChartView() = default;

rt::Value PieChartView::chartClass() const
{
    return PieChart::staticClass().value();
}

bool PieChartView::accepts(const IChartPtr& chart) const
{
    return static_cast<bool>(std::dynamic_pointer_cast<PieChart>(chart));
}

void PieChartView::build(const IChartPtr& described)
{
    // The cast result is used unchecked, so the argument must be a PieChart, which is what
    // accepts() tests for.
    const auto pie = std::dynamic_pointer_cast<PieChart>(described);
    const IChartFieldPtr name = pie->nameField();
    std::vector<tk::SeriesPtr> series;
    for (const IChartFieldPtr& field : passingFields(pie->valueFields())) {
        auto made = rt::make<tk::PieSeries>();
        // No show-data effect is passed, and the caption taken here from the value field is
        // replaced just below.
        describeSeries(*made, name->name(), field, nullptr);
        // Every ring is captioned by what names its slices.
        made->setDisplayName(name->label());
        made->setFills(m_seriesFills);
        series.push_back(made);
    }
    chart()->setSeries(std::move(series));
}

} // namespace os::ui::olap::chart
