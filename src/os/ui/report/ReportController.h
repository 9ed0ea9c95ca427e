#pragma once

#include "os/ui/mvc/controller/ContentController.h"
#include "os/ui/olap/chart/IChart.h"
#include "os/ui/olap/chart/IChartView.h"
#include "os/ui/report/Report.h"
#include "os/ui/rpc/IService.h"

namespace os::ui::report {

// The controller of a report view. At every properties pass with a uri it
// asks the report service for that report ("getReportsXML", a `reports`
// element with one `report` element whose domain, category and name are the
// uri's; a part the uri lacks goes out as "null"). The first report of the
// reply becomes the model, keeping the context and properties held before,
// and the view is validated. A reply without a report, or one that is no
// XML, changes nothing; a fault takes the service's own fault path.
//
// A chosen chart kind (`chartType`) turns a chart report's description into
// that kind at the next validation, keeping its name, label, title, actions
// and fields.
class ReportController : public mvc::controller::ContentController {
    RT_OBJECT
public:
    static inline const QString REPORT_SERVICE = QStringLiteral("reportService");
    static inline const QString GET_REPORTS_XML = QStringLiteral("getReportsXML");

    explicit ReportController(const rt::Value& view = rt::Value::null(), const rt::Value& model = rt::Value::null());
    ~ReportController() override;

    // A new Report.
    rt::Value createModel() override;
    ReportPtr report() const;
    olap::chart::IChartPtr chart() const;
    void setChart(const olap::chart::IChartPtr& chart);

    // The view hosted in the report view; none at first.
    rt::Value dataView() const { return m_dataView; }
    void setDataView(const rt::Value& view);
    // The hosted view when it is a chart view.
    olap::chart::IChartViewPtr chartView() const { return m_dataView.as<olap::chart::IChartView>(); }

    // The chosen kind, else the hosted chart view's type, else none.
    QString chartType() const;
    // A different kind marks the view invalid.
    void setChartType(const QString& type);

    // Made on first read, owned by the controller's view.
    rpc::IServicePtr reportService() const;
    void setReportService(const rpc::IServicePtr& service);

    // The base's, then the hosted view's own.
    void invalidateView() override;
    void validateView() override;
    void updateProperties(const rt::Value& argument = rt::Value()) override;
    void configureView(const rt::Value& argument = rt::Value()) override;

    void reportsResultHandler(const rt::EventPtr& event);

    void modelChange(const rt::EventPtr& event) override;
    void uriChange(const rt::EventPtr& event) override;
    // Each hands the new value to the hosted view.
    void metadataChange(const rt::EventPtr& event) override;
    void dataChange(const rt::EventPtr& event) override;
    void contextChange(const rt::EventPtr& event) override;
    void propertiesChange(const rt::EventPtr& event) override;

private:
    mvc::view::IItemPtr hosted() const;

    rt::Value m_dataView = rt::Value::null();
    QString m_chartType;
    mutable rpc::IServicePtr m_reportService;
};

using ReportControllerPtr = std::shared_ptr<ReportController>;

} // namespace os::ui::report
