#include "os/ui/report/ReportClasses.h"

#include "os/ui/report/Report.h"
#include "rt/core/Class.h"

namespace os::ui::report {

void registerReportClasses()
{
    rt::registerClasses<Report>();
}

} // namespace os::ui::report
