/*
 * Gives the report view its properties without storing any of them. Reads and writes go through
 * reportController(), the view's controller narrowed to a ReportController, and each setter first
 * reads the held value there, then passes the new one on only when Changes::propertyChange returns
 * true. Without such a controller, reads give null or an empty text and writes are dropped.
 */
#include "os/ui/report/ReportView.h"

#include "os/ui/report/ReportController.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"

namespace os::ui::report {

using util::Changes;

RT_DEFINE_CLASS(ReportView, "os.ui.report::ReportView", b)
{
    b.base<mvc::view::View>()
        .property("reportController", &ReportView::reportController)
        .property("dataView", &ReportView::dataView, &ReportView::setDataView)
        .property("chartView", &ReportView::chartView, &ReportView::setChartView)
        .property("chartType", &ReportView::chartType, &ReportView::setChartType);
}

ReportView::ReportView() = default;

ReportView::~ReportView() = default;

mvc::controller::IControllerPtr ReportView::createController()
{
    // Configurable from the start. Set here rather than in the constructor: a
    // controller read there would be made before the view can be handed to it.
    const auto made = rt::make<ReportController>(toValue());
    made->setConfigurable(true);
    return made;
}

std::shared_ptr<ReportController> ReportView::reportController() const
{
    return std::dynamic_pointer_cast<ReportController>(controller());
}

rt::Value ReportView::dataView() const
{
    const auto owner = reportController();
    return owner ? owner->dataView() : rt::Value::null();
}

void ReportView::setDataView(const rt::Value& view)
{
    // The value lives on the controller; the view only announces its change.
    rt::Value held = dataView();
    // The notifier works on `held`, a local copy, so the controller takes the new view only
    // through its own setter.
    if (const auto owner = reportController();
        owner && Changes::propertyChange(*this, held, view, QStringLiteral("dataView")))
        owner->setDataView(view);
}

olap::chart::IChartViewPtr ReportView::chartView() const
{
    const auto owner = reportController();
    return owner ? owner->chartView() : nullptr;
}

void ReportView::setChartView(const olap::chart::IChartViewPtr& view)
{
    olap::chart::IChartViewPtr held = chartView();
    // `held` is also null while the hosted view is no chart view, because the controller narrows
    // it. The new view goes into the same slot that `dataView` uses.
    if (const auto owner = reportController();
        owner && Changes::propertyChange(*this, held, view, QStringLiteral("chartView")))
        owner->setDataView(rt::toValue(view));
}

QString ReportView::chartType() const
{
    const auto owner = reportController();
    return owner ? owner->chartType() : QString();
}

void ReportView::setChartType(const QString& type)
{
    // This is the controller's effective kind, which need not have been set through here.
    QString held = chartType();
    if (const auto owner = reportController();
        owner && Changes::propertyChange(*this, held, type, QStringLiteral("chartType")))
        owner->setChartType(type);
}

} // namespace os::ui::report
