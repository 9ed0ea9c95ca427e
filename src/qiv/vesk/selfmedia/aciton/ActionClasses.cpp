/*
 * Builds the chat channel's remote calls and registers their classes. Seven of the eight actions
 * bind an operation name and a newly made service in their constructors, both through useService,
 * and differ only in those two choices and their names. GetAllChatV3Action instead passes its
 * names to GetContentsAction and sets no service here, since the list that uses it supplies one.
 */
#include "qiv/vesk/selfmedia/aciton/ActionClasses.h"

#include "qiv/vesk/selfmedia/aciton/AddSocialInviteInfo.h"
#include "qiv/vesk/selfmedia/aciton/GetAllChatV3Action.h"
#include "qiv/vesk/selfmedia/aciton/GetAllSocialGroup.h"
#include "qiv/vesk/selfmedia/aciton/GetChatInfoAction.h"
#include "qiv/vesk/selfmedia/aciton/GetChatsByCreateAction.h"
#include "qiv/vesk/selfmedia/aciton/GetChatsByTagAction.h"
#include "qiv/vesk/selfmedia/aciton/GetRodTicketListAction.h"
#include "qiv/vesk/selfmedia/aciton/SaveRodTicketUserAction.h"
#include "qiv/vesk/selfmedia/service/SocialGroupClientService.h"
#include "qiv/vesk/selfmedia/service/SocialInviteClientService.h"
#include "qiv/vesk/selfmedia/service/VeskChatClientService.h"
#include "rt/core/Class.h"

namespace qiv::vesk::selfmedia::aciton {

namespace {

// Each action owns the service it is made with.
void useService(os::ui::action::ServiceAction& action, const QString& operation, const rt::Value& service)
{
    action.setOperation(operation);
    action.setService(service);
}

} // namespace

RT_DEFINE_CLASS(GetChatInfoAction, "qiv.vesk.selfmedia.aciton::GetChatInfoAction", b)
{
    b.base<os::ui::action::ServiceAction>();
}

RT_DEFINE_CLASS(GetRodTicketListAction, "qiv.vesk.selfmedia.aciton::GetRodTicketListAction", b)
{
    b.base<os::ui::action::ServiceAction>();
}

RT_DEFINE_CLASS(SaveRodTicketUserAction, "qiv.vesk.selfmedia.aciton::SaveRodTicketUserAction", b)
{
    b.base<os::ui::action::ServiceAction>();
}

RT_DEFINE_CLASS(GetChatsByTagAction, "qiv.vesk.selfmedia.aciton::GetChatsByTagAction", b)
{
    b.base<os::ui::action::ServiceAction>();
}

RT_DEFINE_CLASS(GetChatsByCreateAction, "qiv.vesk.selfmedia.aciton::GetChatsByCreateAction", b)
{
    b.base<os::ui::action::ServiceAction>();
}

RT_DEFINE_CLASS(GetAllSocialGroup, "qiv.vesk.selfmedia.aciton::GetAllSocialGroup", b)
{
    b.base<os::ui::action::ServiceAction>();
}

RT_DEFINE_CLASS(AddSocialInviteInfo, "qiv.vesk.selfmedia.aciton::AddSocialInviteInfo", b)
{
    b.base<os::ui::action::ServiceAction>();
}

// Recorded under GetContentsAction, the base its constructor calls, unlike the ServiceAction
// records above.
RT_DEFINE_CLASS(GetAllChatV3Action, "qiv.vesk.selfmedia.aciton::GetAllChatV3Action", b)
{
    b.base<os::zarn::content::action::GetContentsAction>();
}

// The four parameters are unnamed and dropped, so values passed at construction never reach the
// request; the post's id has to be given when the action is called.
GetChatInfoAction::GetChatInfoAction(const rt::Value&, const rt::Value&, const rt::Value&, const rt::Value&)
    : ServiceAction(NAME)
{
    useService(*this, OPERATION, rt::toValue(rt::make<service::VeskChatClientService>()));
}

GetRodTicketListAction::GetRodTicketListAction(const rt::Value&, const rt::Value&, const rt::Value&, const rt::Value&)
    : ServiceAction(NAME)
{
    // Makes a plain Service from the NAME of VeskChatClientService, where GetChatInfoAction makes
    // the subclass itself. A cast of this service to VeskChatClientService would therefore fail.
    useService(*this, OPERATION, rt::toValue(rt::make<os::ui::rpc::Service>(service::VeskChatClientService::NAME)));
}

SaveRodTicketUserAction::SaveRodTicketUserAction(const rt::Value&, const rt::Value&, const rt::Value&, const rt::Value&)
    : ServiceAction(NAME)
{
    useService(*this, OPERATION, rt::toValue(rt::make<os::ui::rpc::Service>(service::VeskChatClientService::NAME)));
}

GetChatsByTagAction::GetChatsByTagAction(const rt::Value&, const rt::Value&, const rt::Value&, const rt::Value&)
    : ServiceAction(NAME)
{
    useService(*this, OPERATION, rt::toValue(rt::make<service::VeskChatClientService>()));
}

GetChatsByCreateAction::GetChatsByCreateAction(const rt::Value&, const rt::Value&, const rt::Value&, const rt::Value&)
    : ServiceAction(NAME)
{
    useService(*this, OPERATION, rt::toValue(rt::make<service::VeskChatClientService>()));
}

GetAllSocialGroup::GetAllSocialGroup(const rt::Value&, const rt::Value&, const rt::Value&, const rt::Value&)
    : ServiceAction(NAME)
{
    // Operation and service belong together: this one asks the group service, while
    // addSocialInviteInfo goes to the invite service, so change both when moving a call.
    useService(*this, OPERATION, rt::toValue(rt::make<service::SocialGroupClientService>()));
}

AddSocialInviteInfo::AddSocialInviteInfo(const rt::Value&, const rt::Value&, const rt::Value&, const rt::Value&)
    : ServiceAction(NAME)
{
    useService(*this, OPERATION, rt::toValue(rt::make<service::SocialInviteClientService>()));
}

// The operation comes first and the name second: "getAllChatV3", then "getAllChatV3Action". Both
// are strings, so swapping them would compile and send the wrong operation.
GetAllChatV3Action::GetAllChatV3Action() : GetContentsAction(OPERATION, NAME) {}

void registerActionClasses()
{
    // A new action needs its type in this list as well as its RT_DEFINE_CLASS above; without the
    // entry it compiles but this call does not register it.
    rt::registerClasses<GetChatInfoAction, GetRodTicketListAction, SaveRodTicketUserAction, GetChatsByTagAction,
                        GetChatsByCreateAction, GetAllSocialGroup, AddSocialInviteInfo, GetAllChatV3Action>();
}

} // namespace qiv::vesk::selfmedia::aciton
