/*
 * Equips a cartesian chart with its axes, renderers, strokes and series effects, all made once in
 * the constructor and kept for the life of the view. The constructor connects the axes and
 * renderers to the chart; the effects only get their duration there and wait for a derived class
 * to use them. When a description is built, the derived class calls configureAxes(), which changes
 * the existing axes in place.
 */
#include "os/ui/olap/chart/AxisChartView.h"

#include "os/ui/olap/chart/IChartField.h"
#include "rt/core/Class.h"
#include "tk/charts/AxisRenderer.h"
#include "tk/charts/CartesianChart.h"
#include "tk/charts/CategoryAxis.h"
#include "tk/charts/LinearAxis.h"
#include "tk/charts/SeriesSlide.h"
#include "tk/charts/SeriesZoom.h"
#include "tk/graphics/SolidColorStroke.h"

namespace os::ui::olap::chart {

RT_DEFINE_CLASS(AxisChartView, "os.ui.olap.chart::AxisChartView", b)
{
    b.base<SeriesChartView>()
        .property("categoryAxis", &AxisChartView::categoryAxis)
        .property("linearAxis", &AxisChartView::linearAxis)
        .property("hAxisRenderer", &AxisChartView::hAxisRenderer)
        .property("vAxisRenderer", &AxisChartView::vAxisRenderer)
        .property("axis", &AxisChartView::axis)
        .property("ticks", &AxisChartView::ticks)
        .property("mticks", &AxisChartView::mticks)
        .property("slideIn", &AxisChartView::slideIn)
        .property("slideOut", &AxisChartView::slideOut)
        .property("zoomIn", &AxisChartView::zoomIn)
        .property("zoomOut", &AxisChartView::zoomOut);
}

namespace {
constexpr std::uint32_t AXIS_GREY = 0x999999;
constexpr std::uint32_t TICK_GREY = 0xBBBBBB;
constexpr std::uint32_t MINOR_TICK_GREY = 0xDDDDDD;
} // namespace

AxisChartView::AxisChartView(const std::shared_ptr<tk::CartesianChart>& chart)
    : SeriesChartView(chart),
      m_categoryAxis(rt::make<tk::CategoryAxis>()),
      m_linearAxis(rt::make<tk::LinearAxis>()),
      m_hAxisRenderer(rt::make<tk::AxisRenderer>()),
      m_vAxisRenderer(rt::make<tk::AxisRenderer>()),
      m_axis(rt::make<tk::SolidColorStroke>(AXIS_GREY, 1)),
      m_ticks(rt::make<tk::SolidColorStroke>(TICK_GREY, 1)),
      m_mticks(rt::make<tk::SolidColorStroke>(MINOR_TICK_GREY, 1)),
      m_slideIn(rt::make<tk::SeriesSlide>()),
      m_slideOut(rt::make<tk::SeriesSlide>()),
      m_zoomIn(rt::make<tk::SeriesZoom>()),
      m_zoomOut(rt::make<tk::SeriesZoom>())
{
    // Both renderers receive the same three stroke objects, not a set each.
    for (const auto& renderer : {m_hAxisRenderer, m_vAxisRenderer}) {
        renderer->setAxisStroke(m_axis);
        renderer->setTickStroke(m_ticks);
        renderer->setMinorTickStroke(m_mticks);
    }
    chart->setCategoryAxis(m_categoryAxis);
    chart->setValueAxis(m_linearAxis);
    chart->setHorizontalAxisRenderer(m_hAxisRenderer);
    chart->setVerticalAxisRenderer(m_vAxisRenderer);
    m_slideIn->setDuration(EFFECT_DURATION);
    m_slideOut->setDuration(EFFECT_DURATION);
    m_zoomIn->setDuration(EFFECT_DURATION);
    m_zoomOut->setDuration(EFFECT_DURATION);
}

AxisChartView::~AxisChartView() = default;

std::shared_ptr<tk::CartesianChart> AxisChartView::cartesianChart() const
{
    // The cast is unchecked: it relies on chart() returning the object given to the constructor,
    // whose parameter type admits only a CartesianChart.
    return std::static_pointer_cast<tk::CartesianChart>(chart());
}

bool AxisChartView::isTitle(const QString& title)
{
    // The comparison is case-sensitive: "" and "null" do not count, but "Null" does.
    return !title.isEmpty() && title != QLatin1String("null");
}

void AxisChartView::configureAxes(const IChartFieldPtr& category, const QString& categoryTitle,
                                  const QString& valueTitle)
{
    // Without a category field both the caption and the field name are cleared, so nothing of an
    // earlier description's category stays on the axis. Titles follow the opposite rule below.
    m_categoryAxis->setDisplayName(category ? category->label() : QString());
    m_categoryAxis->setCategoryField(category ? category->name() : QString());
    // A title that does not count leaves the one the axis has.
    if (isTitle(categoryTitle))
        m_categoryAxis->setTitle(categoryTitle);
    // After "Sales", a description with an empty value title still shows "Sales".
    if (isTitle(valueTitle))
        m_linearAxis->setTitle(valueTitle);
}

} // namespace os::ui::olap::chart
