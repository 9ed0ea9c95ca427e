/*
 * Defines the action that stores a reading record, setting its operation and giving its service as
 * a value made from the destination.
 */
#include "qiv/vesk/usercenter/action/SaveReadOperationsAction.h"

#include "rt/core/Class.h"

namespace qiv::vesk::usercenter::action {

RT_DEFINE_CLASS(SaveReadOperationsAction, "qiv.vesk.usercenter.action::SaveReadOperationsAction", b)
{
    b.base<os::ui::action::ServiceAction>();
}

SaveReadOperationsAction::SaveReadOperationsAction() : ServiceAction(NAME)
{
    setOperation(OPERATION);
    setService(rt::Value(DESTINATION));
}

} // namespace qiv::vesk::usercenter::action
