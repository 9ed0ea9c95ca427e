/*
 * Loads the report that the uri names and shows its chart in a hosted chart view. updateProperties
 * asks the report service, and reportsResultHandler puts the answer in place as a new model and
 * validates the view. For a chart report, configureView makes the chart view, keeps it as the data
 * view and opens it in the report's own view. Changes of metadata, data, context and properties
 * are passed on to the hosted view after the base class has handled them.
 */
#include "os/ui/report/ReportController.h"

#include "os/kernel/event/CommandEvent.h"
#include "os/kernel/net/Uri.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/view/IItem.h"
#include "os/ui/olap/chart/ChartFactory.h"
#include "os/ui/rpc/Service.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/log/Log.h"

namespace os::ui::report {

RT_DEFINE_CLASS(ReportController, "os.ui.report::ReportController", b)
{
    b.base<mvc::controller::ContentController>()
        .property("report", &ReportController::report)
        .property("chart", &ReportController::chart, &ReportController::setChart)
        .property("dataView", &ReportController::dataView, &ReportController::setDataView)
        .property("chartView", &ReportController::chartView)
        .property("chartType", &ReportController::chartType, &ReportController::setChartType)
        .property("reportService", &ReportController::reportService, &ReportController::setReportService);
}

namespace {
const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("ReportController"));
    return log;
}

// The server reads a missing part as the text "null".
QString partOrNull(const QString& part)
{
    return part.isEmpty() ? QStringLiteral("null") : part;
}
} // namespace

ReportController::ReportController(const rt::Value& view, const rt::Value& model) : ContentController(view, model) {}

ReportController::~ReportController() = default;

rt::Value ReportController::createModel()
{
    return rt::toValue(rt::make<Report>());
}

ReportPtr ReportController::report() const
{
    return model().as<Report>();
}

olap::chart::IChartPtr ReportController::chart() const
{
    return metadata().as<olap::chart::IChart>();
}

// The chart belongs to the report, so without a report as the model the call does nothing.
void ReportController::setChart(const olap::chart::IChartPtr& chart)
{
    if (const ReportPtr held = report())
        held->setChart(chart);
}

void ReportController::setDataView(const rt::Value& view)
{
    m_dataView = view;
}

// A chosen type wins over the type of the hosted view; with neither the answer is empty.
QString ReportController::chartType() const
{
    if (!m_chartType.isEmpty())
        return m_chartType;
    const olap::chart::IChartViewPtr hosted = chartView();
    return hosted ? hosted->type() : QString();
}

// Only marks the view as out of date; the held chart is converted to the new type in
// configureView.
void ReportController::setChartType(const QString& type)
{
    if (type == m_chartType)
        return;
    m_chartType = type;
    invalidateView();
}

rpc::IServicePtr ReportController::reportService() const
{
    if (!m_reportService)
        m_reportService = rt::make<rpc::Service>(REPORT_SERVICE, view());
    return m_reportService;
}

void ReportController::setReportService(const rpc::IServicePtr& service)
{
    m_reportService = service;
}

void ReportController::modelChange(const rt::EventPtr& event)
{
    ContentController::modelChange(event);
    invalidateView();
}

void ReportController::uriChange(const rt::EventPtr& event)
{
    ContentController::uriChange(event);
    invalidateProperties();
    invalidateView();
}

// Null when there is no data view or it is no item, which is why the callers test it.
mvc::view::IItemPtr ReportController::hosted() const
{
    return m_dataView.as<mvc::view::IItem>();
}

void ReportController::invalidateView()
{
    ContentController::invalidateView();
    if (const auto item = hosted())
        item->invalidateView();
}

void ReportController::validateView()
{
    ContentController::validateView();
    // A chart view opened in this pass is configured and starts loading at once.
    if (const auto item = hosted())
        item->validateView();
}

// The hosted view gets the controller's current value, not one read from the event; the three
// handlers below do the same.
void ReportController::metadataChange(const rt::EventPtr& event)
{
    ContentController::metadataChange(event);
    if (const auto item = hosted())
        item->setMetadata(metadata());
}

void ReportController::dataChange(const rt::EventPtr& event)
{
    ContentController::dataChange(event);
    if (const auto item = hosted())
        item->setData(data());
}

void ReportController::contextChange(const rt::EventPtr& event)
{
    ContentController::contextChange(event);
    if (const auto item = hosted())
        item->setContext(context());
}

void ReportController::propertiesChange(const rt::EventPtr& event)
{
    ContentController::propertiesChange(event);
    if (const auto item = hosted())
        item->setProperties(properties());
}

// Sends a reports element with a single report entry built from the parts of the uri; a uri
// without a category gives category="null". Without a uri nothing is asked. The answer arrives
// later in reportsResultHandler.
void ReportController::updateProperties(const rt::Value&)
{
    const QString address = uri().toString();
    if (uri().isNullish() || address.isEmpty())
        return;
    const auto parsed = rt::make<kernel::net::Uri>();
    parsed->parse(address);
    const rt::XmlPtr request = rt::Xml::createElement(QStringLiteral("reports"));
    const rt::XmlPtr entry = rt::Xml::createElement(Report::REPORT);
    entry->setAttribute(QStringLiteral("domain"), partOrNull(parsed->domain()));
    entry->setAttribute(QStringLiteral("category"), partOrNull(parsed->category()));
    entry->setAttribute(QStringLiteral("name"), partOrNull(parsed->component()));
    request->appendChild(entry);
    if (const rpc::IOperationPtr call = reportService()->invoke(GET_REPORTS_XML, {rt::Value(request->toXMLString())}))
        call->addResultListener(rt::Listener(this, &ReportController::reportsResultHandler));
}

void ReportController::reportsResultHandler(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<kernel::event::CommandEvent>(event);
    const rt::Value result = answer ? answer->result() : rt::Value::null();
    logger().info(QStringLiteral("getReportsRes: {0}"), result.toString());
    rt::XmlPtr reply;
    try {
        // Text that is not XML, or XML without a report child, leaves the current model in place.
        reply = rt::Xml::parse(result.toString());
    } catch (const rt::Error&) {
        return;
    }
    const rt::XmlPtr element = reply ? reply->firstChild(Report::REPORT) : nullptr;
    if (!element)
        return;
    // Read before setModel and put on the new report afterwards, so that the context and
    // properties outlive the change of model.
    const rt::Value context = this->context();
    const rt::Value properties = this->properties();
    const auto loaded = rt::make<Report>();
    setModel(rt::toValue(loaded));
    loaded->setXML(element);
    loaded->setContext(context);
    loaded->setProperties(properties);
    validateView();
}

// Each call for a chart report that yields a view replaces the data view with it; other report
// types stop after the base class's part.
void ReportController::configureView(const rt::Value& argument)
{
    ContentController::configureView(argument);
    if (type() != Report::CHART)
        return;
    const auto factory = olap::chart::ChartFactory::getInstance();
    olap::chart::IChartPtr held = chart();
    // If the chosen type differs from the held chart's, a chart of the chosen type is made and
    // stored in the report too, so a later marshal writes the new one. When the factory returns
    // none or the same chart, the held one stays.
    if (!m_chartType.isEmpty() && held && held->type() != m_chartType) {
        // The new kind takes the old description's fields, not its kind's settings.
        if (const olap::chart::IChartPtr made = factory->createChart(m_chartType, held); made && made != held) {
            setChart(made);
            held = made;
        }
    }
    // With neither a chart nor a chosen type there is no kind to make a view of.
    if (!held && m_chartType.isEmpty())
        return;
    // A view of the chart's kind showing it, else an empty one of the chosen kind.
    const olap::chart::IChartViewPtr made =
        held ? factory->createChartView(rt::toValue(held)) : factory->createChartView(rt::Value(m_chartType));
    if (!made)
        return;
    // Null values are skipped, so they do not overwrite what the view was given when it was made.
    if (const rt::Value v = metadata(); !v.isNullish())
        made->setMetadata(v);
    if (const rt::Value v = data(); !v.isNullish())
        made->setData(v);
    if (const rt::Value v = context(); !v.isNullish())
        made->setContext(v);
    if (const rt::Value v = properties(); !v.isNullish())
        made->setProperties(v);
    // Kept before opening, so that hosted() already finds the new view while it is being opened.
    setDataView(rt::toValue(made));
    // Opening into the report view empties it first: it shows this one chart
    // view. Without a view there is nowhere to open it (the view manager
    // would take a missing target for the application's own).
    if (const rt::Value target = view(); !target.isNullish())
        mvc::ViewManager::getInstance()->open(rt::toValue(made), target);
}

} // namespace os::ui::report
