/*
 * Defines the six ticket actions, which differ only in their NAME and OPERATION. Each constructor
 * passes its name to ServiceAction and then calls bindToTickets, which sets the operation and the
 * service, so a new action needs just its context before it is executed. registerActionClasses
 * makes the six known to the runtime.
 */
#include "qiv/vesk/ticket/action/ActionClasses.h"

#include "os/ui/rpc/Service.h"
#include "qiv/vesk/ticket/action/GetChatListAction.h"
#include "qiv/vesk/ticket/action/GetQrCodeListAction.h"
#include "qiv/vesk/ticket/action/GetScanningResultAction.h"
#include "qiv/vesk/ticket/action/GetUserGroupedTicketsAction.h"
#include "qiv/vesk/ticket/action/GetUserTicketsAction.h"
#include "qiv/vesk/ticket/action/GiveAwayAction.h"
#include "rt/core/Class.h"

namespace qiv::vesk::ticket::action {

namespace {

// Every ticket action owns a new service on the one ticket destination.
void bindToTickets(os::ui::action::ServiceAction& action, const QString& operation)
{
    action.setOperation(operation);
    action.setService(rt::toValue(rt::make<os::ui::rpc::Service>(DESTINATION)));
}

} // namespace

// Naming ServiceAction as the base keeps the runtime's class description in step with the C++
// inheritance; the class declares no properties of its own there.
RT_DEFINE_CLASS(GetUserGroupedTicketsAction, "qiv.vesk.ticket.action::GetUserGroupedTicketsAction", b)
{
    b.base<os::ui::action::ServiceAction>();
}

RT_DEFINE_CLASS(GetUserTicketsAction, "qiv.vesk.ticket.action::GetUserTicketsAction", b)
{
    b.base<os::ui::action::ServiceAction>();
}

RT_DEFINE_CLASS(GiveAwayAction, "qiv.vesk.ticket.action::GiveAwayAction", b)
{
    b.base<os::ui::action::ServiceAction>();
}

RT_DEFINE_CLASS(GetQrCodeListAction, "qiv.vesk.ticket.action::GetQrCodeListAction", b)
{
    b.base<os::ui::action::ServiceAction>();
}

RT_DEFINE_CLASS(GetScanningResultAction, "qiv.vesk.ticket.action::GetScanningResultAction", b)
{
    b.base<os::ui::action::ServiceAction>();
}

RT_DEFINE_CLASS(GetChatListAction, "qiv.vesk.ticket.action::GetChatListAction", b)
{
    b.base<os::ui::action::ServiceAction>();
}

// NAME and OPERATION resolve to this class's own static members, so the same body gives other
// values in the other constructors: "getUserGroupedTickets" here, "giveAway" in GiveAwayAction.
GetUserGroupedTicketsAction::GetUserGroupedTicketsAction() : ServiceAction(NAME)
{
    bindToTickets(*this, OPERATION);
}

GetUserTicketsAction::GetUserTicketsAction() : ServiceAction(NAME)
{
    bindToTickets(*this, OPERATION);
}

GiveAwayAction::GiveAwayAction() : ServiceAction(NAME)
{
    bindToTickets(*this, OPERATION);
}

GetQrCodeListAction::GetQrCodeListAction() : ServiceAction(NAME)
{
    bindToTickets(*this, OPERATION);
}

GetScanningResultAction::GetScanningResultAction() : ServiceAction(NAME)
{
    bindToTickets(*this, OPERATION);
}

GetChatListAction::GetChatListAction() : ServiceAction(NAME)
{
    bindToTickets(*this, OPERATION);
}

void registerActionClasses()
{
    // An action added to this group needs an entry in this list as well as its own RT_DEFINE_CLASS
    // block.
    rt::registerClasses<GetUserGroupedTicketsAction, GetUserTicketsAction, GiveAwayAction, GetQrCodeListAction,
                        GetScanningResultAction, GetChatListAction>();
}

} // namespace qiv::vesk::ticket::action
