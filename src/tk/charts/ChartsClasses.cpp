/*
 * Hands the chart classes to the class registry in one call, so the headers of the listed types
 * are brought together here.
 */
#include "tk/charts/ChartsClasses.h"

#include "rt/core/Class.h"
#include "tk/charts/AxisRenderer.h"
#include "tk/charts/BarChart.h"
#include "tk/charts/BarSeries.h"
#include "tk/charts/CategoryAxis.h"
#include "tk/charts/ChartItemEvent.h"
#include "tk/charts/ColumnChart.h"
#include "tk/charts/ColumnSeries.h"
#include "tk/charts/HitData.h"
#include "tk/charts/Legend.h"
#include "tk/charts/LineChart.h"
#include "tk/charts/LineSeries.h"
#include "tk/charts/LinearAxis.h"
#include "tk/charts/PieChart.h"
#include "tk/charts/PieSeries.h"
#include "tk/charts/SeriesInterpolate.h"
#include "tk/charts/SeriesSlide.h"
#include "tk/charts/SeriesZoom.h"

namespace tk {

void registerChartsClasses()
{
    // The template takes the types themselves, so each needs its full definition above. Base
    // classes stand ahead of the classes built on them, and a class left off the list is not
    // registered by this call.
    rt::registerClasses<HitData, ChartItemEvent, Series, CartesianSeries, PieSeries, LineSeries, ColumnSeries,
                        BarSeries, ChartBase, PieChart, CartesianChart, LineChart, ColumnChart, BarChart, CategoryAxis,
                        LinearAxis, AxisRenderer, LegendItem, Legend, SeriesEffect, SeriesSlide, SeriesZoom,
                        SeriesInterpolate>();
}

} // namespace tk
