/*
 * Registers the chart kinds with their field properties and implements what the axis-based kinds
 * share: the two axis titles and their place in the XML. Column, line and bar charts build on
 * AxisChart, while pie and grid charts build on Chart directly and so have no axis titles.
 */
#include "os/ui/olap/chart/BarChart.h"
#include "os/ui/olap/chart/ColumnChart.h"
#include "os/ui/olap/chart/GridChart.h"
#include "os/ui/olap/chart/LineChart.h"
#include "os/ui/olap/chart/PieChart.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"

namespace os::ui::olap::chart {

// Registered without a factory, so it cannot be made from its class description; concrete kinds
// supply the constructor's type and element names.
RT_DEFINE_CLASS(AxisChart, "os.ui.olap.chart::AxisChart", b)
{
    b.base<Chart>()
        .noFactory()
        .property("xAxisTitle", &AxisChart::xAxisTitle, &AxisChart::setXAxisTitle)
        .property("yAxisTitle", &AxisChart::yAxisTitle, &AxisChart::setYAxisTitle);
}

RT_DEFINE_CLASS(ColumnChart, "os.ui.olap.chart::ColumnChart", b)
{
    b.base<AxisChart>()
        .property("xField", &ColumnChart::xField, &ColumnChart::setXField)
        .property("yFields", &ColumnChart::yFields, &ColumnChart::setYFields);
}

RT_DEFINE_CLASS(LineChart, "os.ui.olap.chart::LineChart", b)
{
    b.base<AxisChart>()
        .property("xField", &LineChart::xField, &LineChart::setXField)
        .property("yFields", &LineChart::yFields, &LineChart::setYFields);
}

// The axes are swapped against column and line charts: the single field is on y and the list of
// fields on x.
RT_DEFINE_CLASS(BarChart, "os.ui.olap.chart::BarChart", b)
{
    b.base<AxisChart>()
        .property("yField", &BarChart::yField, &BarChart::setYField)
        .property("xFields", &BarChart::xFields, &BarChart::setXFields);
}

RT_DEFINE_CLASS(PieChart, "os.ui.olap.chart::PieChart", b)
{
    b.base<Chart>()
        .property("nameField", &PieChart::nameField, &PieChart::setNameField)
        .property("valueFields", &PieChart::valueFields, &PieChart::setValueFields);
}

RT_DEFINE_CLASS(GridChart, "os.ui.olap.chart::GridChart", b)
{
    b.base<Chart>().property("fields", &GridChart::fields, &GridChart::setFields);
}

// A virtual call in a constructor goes no deeper than this class, so an override of setType() in a
// concrete kind would not run here.
AxisChart::AxisChart(const QString& type, const QString& dimensionElement, const QString& measuresElement)
    : m_dimensionElement(dimensionElement), m_measuresElement(measuresElement)
{
    setType(type);
}

AxisChart::~AxisChart() = default;

void AxisChart::setXAxisTitle(const QString& title)
{
    util::Changes::propertyChange(*this, m_xAxisTitle, title, QStringLiteral("xAxisTitle"));
}

void AxisChart::setYAxisTitle(const QString& title)
{
    util::Changes::propertyChange(*this, m_yAxisTitle, title, QStringLiteral("yAxisTitle"));
}

void AxisChart::marshalMeta(const rt::XmlPtr& meta)
{
    // Both elements are written even when their title is empty. The first pair names its type so
    // that the second can be given as bare braces.
    for (const auto& [name, text] :
         {std::pair{QStringLiteral("xAxisTitle"), m_xAxisTitle}, {QStringLiteral("yAxisTitle"), m_yAxisTitle}}) {
        const rt::XmlPtr element = rt::Xml::createElement(name);
        element->setText(text);
        meta->appendChild(element);
    }
}

// Whatever childText() returns is set without a check, so an empty text clears an earlier title.
void AxisChart::unmarshalMeta(const rt::XmlPtr& meta)
{
    setXAxisTitle(childText(meta, QStringLiteral("xAxisTitle")));
    setYAxisTitle(childText(meta, QStringLiteral("yAxisTitle")));
}

} // namespace os::ui::olap::chart
