#pragma once

#include "os/ui/olap/chart/IChart.h"
#include "os/ui/olap/chart/IChartView.h"
#include "rt/core/Object.h"
#include "rt/xml/Xml.h"

namespace os::ui::olap::chart {

// Makes chart descriptions by kind. One process-wide instance, holding no
// state, made on the first getInstance(); it also makes the chart views.
class ChartFactory : public rt::Object {
    RT_OBJECT
public:
    static std::shared_ptr<ChartFactory> getInstance();

    // A new description of the kind named exactly by `type` ("barChart",
    // "lineChart", "columnChart", "pieChart", "gridChart"), taking from the
    // template, when it has them, the name, label, title, action and the
    // non-empty actions, dimensions and measures (the lists shared, not
    // copied); for any other type the template itself (none without one).
    IChartPtr createChart(const QString& type, const IChartPtr& templateChart = nullptr) const;
    // createChart of the element's `type`; a description made reads the element.
    IChartPtr createChartXML(const rt::XmlPtr& element) const;
    // A new view of the kind a description's type (or the text given) names:
    // "columnChart", "lineChart", "barChart", "pieChart" or "gridChart"; a
    // description given becomes the view's metadata. None for another kind.
    IChartViewPtr createChartView(const rt::Value& chartOrType) const;
};

} // namespace os::ui::olap::chart
