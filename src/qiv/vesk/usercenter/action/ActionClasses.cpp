/*
 * Defines the user centre's server actions, each of which is a ServiceAction that differs from the
 * others only in its name, its service and its operation. The constructors do all the wiring, so a
 * caller has only to supply the arguments and execute. The reading record and text message actions
 * go through useService, while the broadcast action builds a plain Service from its destination.
 */
#include "os/ui/rpc/Service.h"
#include "qiv/vesk/usercenter/action/GetUserOperationsAction.h"
#include "qiv/vesk/usercenter/action/RemoveReadOperationAction.h"
#include "qiv/vesk/usercenter/action/SaveReadOperationsAction.h"
#include "qiv/vesk/usercenter/action/SmsMessageAction.h"
#include "qiv/vesk/usercenter/action/getBroadcastAndMessageAction.h"
#include "qiv/vesk/usercenter/service/HomeClientService.h"
#include "qiv/vesk/usercenter/service/SmsClientService.h"
#include "rt/core/Class.h"

namespace qiv::vesk::usercenter::action {

namespace {

// Each action gets a service of its own, fixed to the operation.
template <class ServiceClass>
void useService(os::ui::action::ServiceAction& action, const QString& operation)
{
    // The service is made with no arguments, so the class must supply its own destination and
    // leave owner, local and remote at their null defaults.
    action.setService(rt::toValue(rt::make<ServiceClass>()));
    action.setOperation(operation);
}

} // namespace

RT_DEFINE_CLASS(SaveReadOperationsAction, "qiv.vesk.usercenter.action::SaveReadOperationsAction", b)
{
    b.base<os::ui::action::ServiceAction>();
}

RT_DEFINE_CLASS(GetUserOperationsAction, "qiv.vesk.usercenter.action::GetUserOperationsAction", b)
{
    b.base<os::ui::action::ServiceAction>();
}

RT_DEFINE_CLASS(RemoveReadOperationAction, "qiv.vesk.usercenter.action::RemoveReadOperationAction", b)
{
    b.base<os::ui::action::ServiceAction>();
}

RT_DEFINE_CLASS(SmsMessageAction, "qiv.vesk.usercenter.action::SmsMessageAction", b)
{
    b.base<os::ui::action::ServiceAction>();
}

RT_DEFINE_CLASS(getBroadcastAndMessageAction, "qiv.vesk.usercenter.action::getBroadcastAndMessageAction", b)
{
    b.base<os::ui::action::ServiceAction>();
}

// Wired by hand because useService passes no constructor arguments, and a plain Service has to be
// told its destination.
getBroadcastAndMessageAction::getBroadcastAndMessageAction() : ServiceAction(NAME)
{
    setService(rt::toValue(rt::make<os::ui::rpc::Service>(DESTINATION)));
    setOperation(OPERATION);
}

SaveReadOperationsAction::SaveReadOperationsAction() : ServiceAction(NAME)
{
    useService<service::HomeClientService>(*this, OPERATION);
}

GetUserOperationsAction::GetUserOperationsAction() : ServiceAction(NAME)
{
    useService<service::HomeClientService>(*this, OPERATION);
}

RemoveReadOperationAction::RemoveReadOperationAction() : ServiceAction(NAME)
{
    useService<service::HomeClientService>(*this, OPERATION);
}

// The text message goes to a different destination from the reading records, hence the other
// service class.
SmsMessageAction::SmsMessageAction() : ServiceAction(NAME)
{
    useService<service::SmsClientService>(*this, OPERATION);
}

} // namespace qiv::vesk::usercenter::action
