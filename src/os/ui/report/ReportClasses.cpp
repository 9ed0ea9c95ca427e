/*
 * Registers the report model, its controller and its view with the class registry in one call.
 */
#include "os/ui/report/ReportClasses.h"

#include "os/ui/report/Report.h"
#include "os/ui/report/ReportController.h"
#include "os/ui/report/ReportView.h"
#include "rt/core/Class.h"

namespace os::ui::report {

void registerReportClasses()
{
    rt::registerClasses<Report, ReportController, ReportView>();
}

} // namespace os::ui::report
