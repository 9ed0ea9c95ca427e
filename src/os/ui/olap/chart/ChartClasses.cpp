/*
 * Enters the package's interfaces, chart descriptions, controller, factory and views into the
 * class registry with one call, and defines the runtime description of IChartView. The includes
 * bring in the class definitions that the registration call names as template arguments.
 */
#include "os/ui/olap/chart/ChartClasses.h"

#include "os/ui/olap/chart/AbstractChartView.h"
#include "os/ui/olap/chart/AxisChartView.h"
#include "os/ui/olap/chart/BarChart.h"
#include "os/ui/olap/chart/BarChartView.h"
#include "os/ui/olap/chart/ChartController.h"
#include "os/ui/olap/chart/ChartFactory.h"
#include "os/ui/olap/chart/ChartField.h"
#include "os/ui/olap/chart/ChartType.h"
#include "os/ui/olap/chart/CheckBoxLegendItem.h"
#include "os/ui/olap/chart/ColumnChart.h"
#include "os/ui/olap/chart/ColumnChartView.h"
#include "os/ui/olap/chart/GridChart.h"
#include "os/ui/olap/chart/GridChartView.h"
#include "os/ui/olap/chart/IChartView.h"
#include "os/ui/olap/chart/LegendCheckBoxSkin.h"
#include "os/ui/olap/chart/LineChart.h"
#include "os/ui/olap/chart/LineChartView.h"
#include "os/ui/olap/chart/PieChart.h"
#include "os/ui/olap/chart/PieChartView.h"
#include "os/ui/olap/chart/SeriesChartView.h"
#include "rt/core/Class.h"

namespace os::ui::olap::chart {

// Declares IChartView an extension of the mvc item interface, so a chart view also counts as an
// IItem at run time.
RT_DEFINE_INTERFACE(IChartView, "os.ui.olap.chart::IChartView", b)
{
    b.implements<mvc::view::IItem>();
}

// A new chart kind needs its description and its view added to this list, or this call does not
// register them.
void registerChartClasses()
{
    rt::registerClasses<IChart, IChartField, IChartView, Chart, AxisChart, ColumnChart, LineChart, BarChart, PieChart,
                        GridChart, ChartField, ChartType, ChartFactory, ChartController, LegendCheckBoxSkin,
                        CheckBoxLegendItem, AbstractChartView, SeriesChartView, AxisChartView, PieChartView,
                        LineChartView, BarChartView, ColumnChartView, GridChartView>();
}

} // namespace os::ui::olap::chart
