// A report view opened by the view manager against the development server:
// the report, its chart view and the chart's rows all come from the server.

#include "os/ui/ServerAppTestSupport.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/olap/chart/LineChartView.h"
#include "os/ui/olap/chart/PieChartView.h"
#include "os/ui/report/ReportController.h"
#include "os/ui/report/ReportView.h"
#include "tk/RenderTestSupport.h"
#include "tk/charts/ChartBase.h"
#include "tk/containers/Group.h"

#include <gtest/gtest.h>

namespace {

using os::ui::olap::chart::AbstractChartView;
using os::ui::olap::chart::LineChartView;
using os::ui::olap::chart::PieChartView;
using os::ui::report::ReportView;

// Puts a report view into a group on the application's stage and lets the view manager open it.
// The test clock drives the frames while the server's replies come in through the event loop, so
// waiting has to serve both.
struct ReportServerTest : uitest::ServerAppTest {
    std::shared_ptr<tk::Group> host = rt::make<tk::Group>();
    std::shared_ptr<ReportView> view = rt::make<ReportView>();

    // The charts' data actions are made by the application context's action factory.
    void registerClasses() override { loadContext(); }

    // Into a 360 x 480 room, which the view fills as its metamodel would have it.
    void open(const char* uri)
    {
        host->setWidth(360);
        host->setHeight(480);
        application->addElement(host);
        view->setPercentWidth(100);
        view->setPercentHeight(100);
        view->reportController()->setUri(rt::Value(QString::fromLatin1(uri)));
        os::ui::mvc::ViewManager::getInstance()->open(rt::toValue(view), rt::toValue(host));
    }

    // Moves the clock on by whole frames without waiting for the server, for changes that need
    // nothing more from it.
    void frames(int count = 30)
    {
        for (int i = 0; i < count; ++i)
            clock.advance(rt::Loop::FRAME_INTERVAL);
    }
    // Waits until the report view shows a chart view of kind V with the given number of rows. On a
    // timeout the expectation fails, but the view seen last is still returned, or null if it was
    // of another kind.
    template <class V>
    std::shared_ptr<V> shownWithRows(int rows)
    {
        std::shared_ptr<V> shown;
        // Frames pass while waiting: the views validate on the frame tick.
        EXPECT_TRUE(devservertest::waitUntil([&] {
            clock.advance(rt::Loop::FRAME_INTERVAL);
            // Looked up again on each pass, because a change of kind puts a new chart view in the
            // old one's place.
            shown = std::dynamic_pointer_cast<V>(view->chartView());
            // The data provider can be missing while the rows are on their way, so it is checked
            // before its length is.
            return shown && shown->dataProvider() && shown->dataProvider()->length() == rows;
        })) << "requests: "
            << server.reports().requests().join(u' ').toStdString() << " / "
            << server.reportData().requests().join(u',').toStdString();
        return shown;
    }
};

// Loads a report with six rows, compares its picture with a stored one, then changes the kind and
// expects the same number of rows in a pie.
TEST_F(ReportServerTest, TheRevenueReportShowsItsLineChartAndTurnsIntoAPie)
{
    open("report:vesk/sales/revenue");
    const auto lines = shownWithRows<LineChartView>(6);
    ASSERT_TRUE(lines);
    EXPECT_EQ(view->numElements(), 1) << "the report view holds its one chart view";
    // The rows have arrived, but the picture is painted only after thirty more frames, so that the
    // chart has had time to show them.
    frames();
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"),
                                    tkrender::paintToImage(*host, QSizeF(360, 480), 1, Qt::white),
                                    QStringLiteral("report_revenue_line"));

    view->setChartType(QStringLiteral("pieChart"));
    const auto pie = shownWithRows<PieChartView>(6);
    ASSERT_TRUE(pie);
    EXPECT_EQ(view->numElements(), 1);

    // One entry for the line chart and one for the pie, each with an empty text, which is also
    // what the top level of the drill-down test asks with.
    EXPECT_EQ(server.reportData().requests(), (QStringList{QString(), QString()}))
        << "each chart view fetches its rows";
}

// Goes one level down by a double tap and back up again, following each step by the row count and
// by the last request the server saw.
TEST_F(ReportServerTest, ADoubleTapOnARegionsBarShowsItsCities)
{
    open("report:vesk/sales/regions");
    const auto bars = shownWithRows<AbstractChartView>(6);
    ASSERT_TRUE(bars);
    frames();
    const auto chart = std::static_pointer_cast<tk::ChartBase>(bars->dataControl());
    const tk::SeriesPtr first = chart->series().front();
    // The centre of the second item is given in the series' own coordinates, while the stage takes
    // the mouse position in its own, so it has to be converted.
    const QPointF p = first->localToGlobal(first->itemCentre(1));
    // Two presses at the same point with only 100 on the clock between them count as a double tap.
    for (int i = 0; i < 2; ++i) {
        stage->mouseDown(p.x(), p.y());
        stage->mouseUp(p.x(), p.y());
        clock.advance(100);
    }
    ASSERT_TRUE(shownWithRows<AbstractChartView>(3));
    // The tapped region's name is what the chart asks with; its three cities replace the six
    // regions in the same report view.
    EXPECT_EQ(server.reportData().requests().last(), QStringLiteral("华东"));
    // Calls the button's handler directly. Going up asks the server again, with an empty text, and
    // brings back the six rows.
    bars->drillUpButton_clickHandler();
    EXPECT_TRUE(shownWithRows<AbstractChartView>(6));
    EXPECT_EQ(server.reportData().requests().last(), QString());
}

} // namespace
