// The report controller: its request, the reply it takes and the chart kind it
// turns the report's description into.

#include "os/ui/report/ReportController.h"

#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/view/View.h"
#include "os/ui/olap/chart/BarChart.h"
#include "os/ui/olap/chart/LineChart.h"
#include "os/ui/olap/chart/LineChartView.h"
#include "os/ui/olap/chart/PieChart.h"
#include "os/ui/olap/chart/PieChartView.h"
#include "os/ui/report/ReportView.h"
#include "os/ui/rpc/Operation.h"
#include "os/ui/rpc/Service.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/display/StageRoot.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using os::ui::olap::chart::BarChart;
using os::ui::olap::chart::IChartPtr;
using os::ui::olap::chart::LineChart;
using os::ui::olap::chart::LineChartView;
using os::ui::olap::chart::PieChart;
using os::ui::report::Report;
using os::ui::report::ReportController;
using os::ui::report::ReportView;

// Keeps each request as one line of text and hands back an operation that the test answers itself,
// so no reply comes unless a test dispatches one.
class RecordingService : public os::ui::rpc::Service {
public:
    // Each line is the operation name, a space and the request's markup.
    QStringList requests;
    // Null until the first request, and replaced by each later one.
    std::shared_ptr<os::ui::rpc::Operation> last;

    RecordingService() : Service(ReportController::REPORT_SERVICE) {}
    os::ui::rpc::IOperationPtr invoke(const QString& name, const rt::ValueList& args = {}) override
    {
        // Takes out the white space between tags, so that "<reports>" and "<report" on separate
        // lines become neighbours and the expected text need not follow the indentation. The call
        // must have at least one argument.
        requests << name + u' ' +
                        args.at(0).toString().replace(QRegularExpression(QStringLiteral(">\\s+<")),
                                                      QStringLiteral("><"));
        last = rt::make<os::ui::rpc::Operation>(self<Service>(), name);
        return last;
    }
};

// Two reports in one reply: the first describes a line chart with month along the x axis and sales
// as its one y field, the second has only a name and must be passed over.
const QString REPLY = QStringLiteral(
    "<reports><report domain=\"vesk\" category=\"/sales/\" name=\"revenue\" type=\"chart\"><meta><chart "
    "type=\"lineChart\" name=\"revenue\" title=\"Revenue\"><meta><xAxisTitle>month</xAxisTitle><yAxisTitle/>"
    "<xField><field name=\"month\"/></xField><yFields><field name=\"sales\"/></yFields></meta></chart></meta>"
    "</report><report name=\"second\"/></reports>");

// Gives each test a controller that is already tied to a recording service. Tests that work
// through a ReportView use the view's own controller instead.
struct ReportControllerTest : uitest::UiTest {
    std::shared_ptr<RecordingService> service = rt::make<RecordingService>();
    std::shared_ptr<ReportController> controller = rt::make<ReportController>();

    // The base set-up runs first; the service is put in before a uri is set, so the first request
    // already reaches the recorder.
    void SetUp() override
    {
        UiTest::SetUp();
        controller->setReportService(service);
    }
    // Sets the uri, lets the controller ask and answers at once, so the model is settled when this
    // returns. The assertion inside leaves only this helper, not the calling test.
    void load(const QString& reply)
    {
        controller->setUri(rt::Value(QStringLiteral("report:vesk/sales/revenue")));
        controller->updateProperties();
        ASSERT_TRUE(service->last);
        service->last->dispatchResult(rt::Value(reply));
    }
};

// The uri is taken apart into the attributes of a report element, and updateProperties sends that
// element as the question.
TEST_F(ReportControllerTest, AsksForItsUrisReport)
{
    controller->updateProperties();
    EXPECT_TRUE(service->requests.isEmpty()) << "without a uri nothing is asked";
    struct Case {
        const char* uri;
        const char* request;
    };
    // "report:sales/monthly/revenue" splits into domain "sales", category "/monthly/" with its
    // slashes, and name "revenue". A uri with just a name sends the text "null" for the other two.
    const Case cases[] = {
        {"report:sales/monthly/revenue",
         "getReportsXML <reports><report domain=\"sales\" category=\"/monthly/\" name=\"revenue\"/></reports>"},
        {"report:revenue",
         "getReportsXML <reports><report domain=\"null\" category=\"null\" name=\"revenue\"/></reports>"},
    };
    for (const Case& c : cases) {
        service->requests.clear();
        controller->setUri(rt::Value(QString::fromUtf8(c.uri)));
        controller->updateProperties();
        // Comparing the whole list also checks that one uri leads to exactly one request.
        EXPECT_EQ(service->requests, QStringList{QString::fromUtf8(c.request)}) << c.uri;
    }
}

TEST_F(ReportControllerTest, TakesTheFirstReportOfTheReplyKeepingContextAndProperties)
{
    const rt::Value context = rt::Value(rt::PlainObject::create({{QStringLiteral("region"), rt::Value(1)}}));
    // The context is set before anything is loaded, so finding the same object at the end shows
    // that it was carried over to the new report.
    controller->setContext(context);
    const rt::Value before = controller->model();
    // Replies that hold no report, or cannot be parsed at all, must leave the model in place. The
    // comparison is by object, so a new report with equal contents would fail it.
    for (const char* nothing : {"<reports/>", "not xml <", ""}) {
        load(QString::fromLatin1(nothing));
        EXPECT_EQ(controller->model().as<Report>(), before.as<Report>()) << "no report in '" << nothing << "'";
    }

    load(REPLY);
    const auto report = controller->report();
    ASSERT_TRUE(report);
    // A usable reply replaces the model with another Report object instead of filling the old one.
    EXPECT_NE(rt::toValue(report).as<Report>(), before.as<Report>());
    EXPECT_EQ(report->name(), QStringLiteral("revenue")) << "only the first report counts";
    EXPECT_EQ(controller->type(), Report::CHART) << "the report's kind is the controller's type";
    EXPECT_TRUE(std::dynamic_pointer_cast<LineChart>(controller->chart()));
    EXPECT_EQ(controller->context().as<rt::PlainObject>(), context.as<rt::PlainObject>());
}

// setChartType only states a wish; configureView compares it with the chart at hand and replaces
// the chart where the kind differs. The test calls configureView itself, so no frames are needed.
TEST_F(ReportControllerTest, AChosenKindTurnsTheChartAtTheNextValidation)
{
    load(REPLY);
    const auto line = std::dynamic_pointer_cast<LineChart>(controller->chart());
    ASSERT_TRUE(line);

    controller->setChartType(LineChart::TYPE);
    controller->configureView();
    EXPECT_EQ(controller->chart(), line) << "the kind it already has keeps the chart";

    controller->setChartType(QStringLiteral("nosuchkind"));
    controller->configureView();
    EXPECT_EQ(controller->chart(), line) << "a name of no kind keeps the chart";

    controller->setChartType(BarChart::TYPE);
    controller->configureView();
    const auto bar = std::dynamic_pointer_cast<BarChart>(controller->chart());
    ASSERT_TRUE(bar);
    // The new chart takes over the name and the very same measure and dimension lists, so a change
    // to a field is seen through both charts. The x axis title "month" is not carried over.
    EXPECT_EQ(bar->name(), QStringLiteral("revenue"));
    EXPECT_EQ(bar->measures(), line->measures()) << "the fields are shared, not copied";
    EXPECT_EQ(bar->dimensions(), line->dimensions());
    EXPECT_EQ(bar->xAxisTitle(), QString()) << "the old kind's settings stay behind";

    // A report of another kind is left as it is.
    load(QStringLiteral("<reports><report name=\"c\" type=\"cube\"><meta><chart type=\"lineChart\"/></meta></report>"
                        "</reports>"));
    // The wish for a bar chart still stands here, and the cube report's chart is a line chart.
    // Only the report's kind keeps configureView from replacing it.
    const IChartPtr cubeChart = controller->chart();
    controller->configureView();
    EXPECT_EQ(controller->chart(), cubeChart);
}

// The view makes its own controller and passes its settings on to it, and each of the two can be
// reached from the other.
TEST_F(ReportControllerTest, TheViewIsConfigurableAndSpeaksForItsController)
{
    const auto view = rt::make<ReportView>();
    EXPECT_TRUE(view->configurable());
    const auto owner = view->reportController();
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->view().as<ReportView>(), view);

    uitest::EventLog log(*view, {"propertyChange"});
    view->setChartType(BarChart::TYPE);
    // Setting the same kind again is no change, so the log below has a single line for chartType.
    view->setChartType(BarChart::TYPE);
    EXPECT_EQ(owner->chartType(), BarChart::TYPE);
    const rt::Value hosted = rt::Value(rt::PlainObject::create());
    view->setDataView(hosted);
    EXPECT_EQ(owner->dataView().as<rt::PlainObject>(), hosted.as<rt::PlainObject>());
    // The data view may be any object; chartView gives null unless it really is a chart view.
    EXPECT_FALSE(view->chartView()) << "a hosted view that is no chart view";
    EXPECT_EQ(log.lines,
              (QStringList{QStringLiteral("propertyChange:chartType"), QStringLiteral("propertyChange:dataView")}));
}

// Once a view is hosted, the controller passes each change straight on to it. No frame passes and
// no validation is called between a change and its check.
TEST_F(ReportControllerTest, TheHostedViewIsHandedTheReportsChangesAsTheyHappen)
{
    load(REPLY);
    const auto hosted = rt::make<os::ui::mvc::view::View>();
    // A plain view is enough, as only its metadata, context and properties are looked at.
    controller->setDataView(rt::toValue(hosted));

    const IChartPtr bar = rt::make<BarChart>();
    // The chart is set on the report and not on the controller, so the controller has to be
    // listening to its report for the view to get it as metadata.
    controller->report()->setChart(bar);
    EXPECT_EQ(hosted->metadata().as<BarChart>(), std::dynamic_pointer_cast<BarChart>(bar));
    const rt::Value context = rt::Value(rt::PlainObject::create({{QStringLiteral("region"), rt::Value(2)}}));
    controller->setContext(context);
    EXPECT_EQ(hosted->context().as<rt::PlainObject>(), context.as<rt::PlainObject>());
    const rt::Value properties = rt::Value(rt::PlainObject::create({{QStringLiteral("limit"), rt::Value(5)}}));
    controller->setProperties(properties);
    EXPECT_EQ(hosted->properties().as<rt::PlainObject>(), properties.as<rt::PlainObject>());
}

// Runs the whole path on a stage: the uri leads to a request, the reply to a chart, and the chart
// to a view of its kind inside the report view. The frames between the steps are where the views
// catch up.
TEST_F(ReportControllerTest, AChartReportOpensItsChartViewInTheReportView)
{
    // Time moves only when the test advances it. The clock is declared first, so it also outlives
    // the stage and the view.
    rt::TestClock clock;
    const auto stage = rt::make<tk::StageRoot>();
    stage->setStageSize(360, 480);
    const auto view = rt::make<ReportView>();
    // This is the view's controller and not the fixture's, so it has to be given the recording
    // service as well.
    const auto owner = view->reportController();
    owner->setReportService(service);
    view->setWidth(360);
    view->setHeight(480);
    stage->addChild(view);
    const auto frames = [&clock] {
        for (int i = 0; i < 5; ++i)
            clock.advance(rt::Loop::FRAME_INTERVAL);
    };
    frames();
    owner->setUri(rt::Value(QStringLiteral("report:vesk/sales/revenue")));
    // No updateProperties is called here: the frames alone make the controller send its request.
    frames();
    ASSERT_TRUE(service->last);
    service->last->dispatchResult(rt::Value(REPLY));
    frames();
    // Lists the class names of the elements in the view, which shows both the kind of the chart
    // view and that no earlier one is left beside it.
    const auto shown = [&view] {
        QStringList kinds;
        for (int i = 0; i < view->numElements(); ++i)
            if (const auto element = std::dynamic_pointer_cast<rt::Object>(view->getElementAt(i)))
                kinds << element->qualifiedClassName();
        return kinds;
    };
    EXPECT_EQ(shown(), QStringList{QStringLiteral("os.ui.olap.chart::LineChartView")});
    const auto lines = std::dynamic_pointer_cast<LineChartView>(view->chartView());
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->chartController()->chart(), owner->chart()) << "the report and the view share the chart";

    view->setChartType(QStringLiteral("pieChart"));
    frames();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("os.ui.olap.chart::PieChartView")});
    EXPECT_TRUE(std::dynamic_pointer_cast<PieChart>(owner->chart()));

    // Choosing the kind the chart has keeps the chart and opens a fresh view of it.
    view->setChartType(QString());
    frames();
    // Both are taken after the frames have run, so that the comparison is against the settled
    // state: the chart must stay the same object while its view must not.
    const auto pieView = view->chartView();
    const IChartPtr pieChart = owner->chart();
    view->setChartType(QStringLiteral("pieChart"));
    frames();
    EXPECT_EQ(owner->chart(), pieChart);
    EXPECT_NE(view->chartView(), pieView);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("os.ui.olap.chart::PieChartView")});

    // A cube report hosts nothing new.
    view->setChartType(QString());
    // Answers the newest operation once more, now with a cube report. The pie view opened before
    // stays, although the new report describes a line chart.
    service->last->dispatchResult(rt::Value(QStringLiteral(
        "<reports><report name=\"c\" type=\"cube\"><meta><chart type=\"lineChart\"/></meta></report></reports>")));
    frames();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("os.ui.olap.chart::PieChartView")});
}

} // namespace
