/*
 * Turns a type text into a chart description or a chart view. Descriptions come from makeKind()
 * and are then filled from a template or an XML element; views are picked by a separate chain of
 * the same type constants. A new kind therefore has to be added in both places.
 */
#include "os/ui/olap/chart/ChartFactory.h"

#include "os/ui/olap/chart/BarChart.h"
#include "os/ui/olap/chart/BarChartView.h"
#include "os/ui/olap/chart/ColumnChart.h"
#include "os/ui/olap/chart/ColumnChartView.h"
#include "os/ui/olap/chart/GridChart.h"
#include "os/ui/olap/chart/GridChartView.h"
#include "os/ui/olap/chart/LineChart.h"
#include "os/ui/olap/chart/LineChartView.h"
#include "os/ui/olap/chart/PieChart.h"
#include "os/ui/olap/chart/PieChartView.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"

namespace os::ui::olap::chart {

RT_DEFINE_CLASS(ChartFactory, "os.ui.olap.chart::ChartFactory", b)
{
    b.base<rt::Object>()
        .staticMethod("getInstance", [](const rt::ValueList&) { return rt::Value(ChartFactory::getInstance()); })
        .method("createChartView", &ChartFactory::createChartView);
}

namespace {
// The match is exact and case-sensitive, so "barchart" finds no kind and gives null, which
// createChart() takes as its cue to return the template.
std::shared_ptr<Chart> makeKind(const QString& type)
{
    if (type == BarChart::TYPE)
        return rt::make<BarChart>();
    if (type == LineChart::TYPE)
        return rt::make<LineChart>();
    if (type == ColumnChart::TYPE)
        return rt::make<ColumnChart>();
    if (type == PieChart::TYPE)
        return rt::make<PieChart>();
    if (type == GridChart::TYPE)
        return rt::make<GridChart>();
    return nullptr;
}

// Treats a missing list like an empty one, so neither replaces the list of the new description.
bool hasItems(const rt::IListPtr& list)
{
    return list && list->length() > 0;
}
} // namespace

// The callback given to Singletons drops the instance, after which the next call makes a new one
// and registers the callback again.
std::shared_ptr<ChartFactory> ChartFactory::getInstance()
{
    static std::shared_ptr<ChartFactory> instance;
    if (!instance) {
        instance = rt::make<ChartFactory>();
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

// With an unknown type the caller gets the template object itself, so changing the result changes
// the template.
IChartPtr ChartFactory::createChart(const QString& type, const IChartPtr& templateChart) const
{
    const std::shared_ptr<Chart> chart = makeKind(type);
    if (!chart)
        return templateChart;
    if (!templateChart)
        return chart;
    // The getters may answer with a fallback. A Chart template with only the title "Sales" also
    // reports "Sales" as its label, so the new description gets both set and its label no longer
    // follows its title.
    if (!templateChart->name().isEmpty())
        chart->setName(templateChart->name());
    if (!templateChart->label().isEmpty())
        chart->setLabel(templateChart->label());
    if (!templateChart->title().isEmpty())
        chart->setTitle(templateChart->title());
    if (templateChart->action())
        chart->setAction(templateChart->action());
    if (hasItems(templateChart->actions()))
        chart->setActions(templateChart->actions());
    if (hasItems(templateChart->dimensions()))
        chart->setDimensions(templateChart->dimensions());
    if (hasItems(templateChart->measures()))
        chart->setMeasures(templateChart->measures());
    return chart;
}

// No template is passed, so an unknown type gives null and the element is left unread.
IChartPtr ChartFactory::createChartXML(const rt::XmlPtr& element) const
{
    if (!element)
        return nullptr;
    const IChartPtr chart = createChart(element->attribute(QStringLiteral("type")));
    if (chart)
        chart->setXML(element);
    return chart;
}

// A description is judged by its type text, not by its class. A view made from plain text gets no
// metadata here.
IChartViewPtr ChartFactory::createChartView(const rt::Value& chartOrType) const
{
    const IChartPtr chart = chartOrType.as<IChart>();
    const QString type = chart ? chart->type() : chartOrType.toString();
    std::shared_ptr<AbstractChartView> view;
    if (type == ColumnChart::TYPE)
        view = rt::make<ColumnChartView>();
    else if (type == LineChart::TYPE)
        view = rt::make<LineChartView>();
    else if (type == BarChart::TYPE)
        view = rt::make<BarChartView>();
    else if (type == PieChart::TYPE)
        view = rt::make<PieChartView>();
    else if (type == GridChart::TYPE)
        view = rt::make<GridChartView>();
    if (view && chart)
        view->setMetadata(rt::toValue(chart));
    return view;
}

} // namespace os::ui::olap::chart
