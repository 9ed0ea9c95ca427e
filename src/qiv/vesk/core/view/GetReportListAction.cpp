/*
 * Sets up a service action with its name, operation and destination in the constructor and leaves
 * the call itself to ServiceAction.
 */
#include "qiv/vesk/core/view/GetReportListAction.h"

#include "rt/core/Class.h"

namespace qiv::vesk::core::view {

RT_DEFINE_CLASS(GetReportListAction, "qiv.vesk.core.view::GetReportListAction", b)
{
    b.base<os::ui::action::ServiceAction>();
}

GetReportListAction::GetReportListAction() : ServiceAction(NAME)
{
    setOperation(OPERATION);
    setService(rt::Value(DESTINATION));
}

} // namespace qiv::vesk::core::view
