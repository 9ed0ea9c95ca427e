#pragma once

#include "os/ui/mvc/view/View.h"
#include "os/ui/olap/chart/IChartView.h"

namespace os::ui::report {

class ReportController;

// The view of a report addressed by its uri. Configurable, so that every
// validation of its controller runs the configure step; `dataView`,
// `chartView` and `chartType` read and write its controller's and announce
// each change as a property change of the view.
class ReportView : public mvc::view::View {
    RT_OBJECT
public:
    ReportView();
    ~ReportView() override;

    std::shared_ptr<ReportController> reportController() const;
    rt::Value dataView() const;
    void setDataView(const rt::Value& view);
    olap::chart::IChartViewPtr chartView() const;
    void setChartView(const olap::chart::IChartViewPtr& view);
    QString chartType() const;
    void setChartType(const QString& type);

protected:
    mvc::controller::IControllerPtr createController() override;
};

using ReportViewPtr = std::shared_ptr<ReportView>;

} // namespace os::ui::report
