/*
 * Defines and registers the two information requests. Each passes its operation and action name to
 * a content action base, which does the rest.
 */
#include "os/zarn/information/action/ActionClasses.h"

#include "os/ui/rpc/Service.h"
#include "os/zarn/information/action/GetChatInfoAction.h"
#include "os/zarn/information/action/GetInformationsAction.h"
#include "rt/core/Class.h"

namespace os::zarn::information::action {

RT_DEFINE_CLASS(GetInformationsAction, "os.zarn.information.action::GetInformationsAction", b)
{
    b.base<content::action::GetContentsAction>();
}

RT_DEFINE_CLASS(GetChatInfoAction, "os.zarn.information.action::GetChatInfoAction", b)
{
    b.base<content::action::GetContentDetailAction>();
}

GetInformationsAction::GetInformationsAction() : GetContentsAction(OPERATION, NAME) {}

// Unlike the list request, this one creates its own service, so it has a destination even before a
// controller sets another.
GetChatInfoAction::GetChatInfoAction() : GetContentDetailAction(OPERATION, NAME)
{
    setService(rt::toValue(rt::make<ui::rpc::Service>(DESTINATION)));
}

void registerActionClasses()
{
    rt::registerClasses<GetInformationsAction, GetChatInfoAction>();
}

} // namespace os::zarn::information::action
