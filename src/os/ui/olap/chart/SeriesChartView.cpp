/*
 * Wraps a toolkit chart in a view with a title row above it and a legend below. The constructor
 * configures the three parts and wires the chart's item clicks to the base's handlers;
 * createChildren() later adds the parts to the display. Data rows are kept in the chart, not in
 * the view. Subclasses fill the chart with series through passingFields() and describeSeries().
 */
#include "os/ui/olap/chart/SeriesChartView.h"

#include "os/ui/olap/chart/CheckBoxLegendItem.h"
#include "rt/core/Class.h"
#include "tk/charts/ChartBase.h"
#include "tk/charts/ChartItemEvent.h"
#include "tk/charts/Legend.h"
#include "tk/charts/Series.h"
#include "tk/containers/Group.h"
#include "tk/effects/Effect.h"
#include "tk/text/Label.h"

namespace os::ui::olap::chart {

RT_DEFINE_CLASS(SeriesChartView, "os.ui.olap.chart::SeriesChartView", b)
{
    b.base<AbstractChartView>()
        .property("chart", &SeriesChartView::chart)
        .property("topContainer", &SeriesChartView::topContainer)
        .property("legend", &SeriesChartView::legend);
}

SeriesChartView::SeriesChartView(const std::shared_ptr<tk::ChartBase>& chart)
    : AbstractChartView(true), m_chart(chart), m_topContainer(rt::make<tk::Group>()), m_legend(rt::make<tk::Legend>())
{
    m_chart->setId(QStringLiteral("chart"));
    m_chart->setPercentWidth(100);
    m_chart->setPercentHeight(100);
    // The handlers belong to AbstractChartView, so the listener is built on a pointer of that
    // type.
    m_chart->addEventListener(tk::ChartItemEvent::ITEM_CLICK, rt::Listener(static_cast<AbstractChartView*>(this),
                                                                           &AbstractChartView::chart_itemClickHandler));
    m_chart->addEventListener(
        tk::ChartItemEvent::ITEM_DOUBLE_CLICK,
        rt::Listener(static_cast<AbstractChartView*>(this), &AbstractChartView::chart_itemDoubleClickHandler));
    m_topContainer->setId(QStringLiteral("topContainer"));
    m_topContainer->setPercentWidth(100);
    m_topContainer->addElement(titleDisplay());
    m_legend->setId(QStringLiteral("legend"));
    m_legend->setPercentWidth(100);
    m_legend->setLegendItemClass(CheckBoxLegendItem::staticClass().value());
    // The chart itself is the provider, so no separate list of legend entries is kept here.
    m_legend->setDataProvider(m_chart);
}

SeriesChartView::~SeriesChartView() = default;

void SeriesChartView::createChildren()
{
    // The order of these calls fixes the order from top to bottom, after whatever the base adds.
    AbstractChartView::createChildren();
    addElement(m_topContainer);
    addElement(m_chart);
    addElement(m_legend);
}

rt::IListPtr SeriesChartView::dataProvider() const
{
    return m_chart->dataProvider();
}

void SeriesChartView::setDataProvider(const rt::IListPtr& dataProvider)
{
    m_chart->setDataProvider(dataProvider);
}

std::shared_ptr<tk::UIComponent> SeriesChartView::dataControl() const
{
    return m_chart;
}

QStringList SeriesChartView::appearanceProperties() const
{
    return m_chart->appearanceProperties();
}

// Writes plain settings only, so a subclass may replace one of them afterwards, as the pie view
// does with the display name. valueField must not be null; passingFields() returns no null
// entries.
void SeriesChartView::describeSeries(tk::Series& series, const QString& categoryField, const IChartFieldPtr& valueField,
                                     const std::shared_ptr<tk::Effect>& effect)
{
    series.setCategoryField(categoryField);
    series.setValueField(valueField->name());
    series.setDisplayName(valueField->label());
    series.setSelectable(true);
    series.setVisible(valueField->visible());
    series.setShowDataEffect(effect);
}

// A null list gives an empty result, and null entries or items that are not an IChartField are
// skipped. With fields A, B and C where passesMeasures() refuses B, the result is A, C.
std::vector<IChartFieldPtr> SeriesChartView::passingFields(const rt::IListPtr& fields) const
{
    std::vector<IChartFieldPtr> passing;
    for (int i = 0; fields && i < fields->length(); ++i)
        if (const auto field = fields->getItemAt(i).as<IChartField>(); field && passesMeasures(field->name()))
            passing.push_back(field);
    return passing;
}

void SeriesChartView::legendVisibleChanged(bool visible)
{
    // Hiding alone would keep the legend's space reserved, so it leaves the layout too.
    m_legend->setVisible(visible);
    m_legend->setIncludeInLayout(visible);
}

} // namespace os::ui::olap::chart
