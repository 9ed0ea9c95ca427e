/*
 * Ties a service action to the group-info operation at construction; each action makes a
 * PersonGroupService of its own instead of sharing one.
 */
#include "os/ui/collaboration/contacts/GetGroupAction.h"

#include "os/ui/collaboration/contacts/PersonGroupService.h"
#include "rt/core/Class.h"

namespace os::ui::collaboration::contacts {

RT_DEFINE_CLASS(GetGroupAction, "os.ui.collaboration.contacts::GetGroupAction", b)
{
    b.base<action::ServiceAction>();
}

GetGroupAction::GetGroupAction() : ServiceAction(NAME)
{
    setService(rt::toValue(rt::make<PersonGroupService>()));
    setOperation(OPERATION);
}

} // namespace os::ui::collaboration::contacts
