/*
 * Sets up the signed-in person's request: the base gets the action name, then the constructor sets
 * a new PersonService and the operation.
 */
#include "os/zarn/person/GetLoggedPersonAction.h"

#include "os/zarn/person/PersonService.h"
#include "rt/core/Class.h"

namespace os::zarn::person {

RT_DEFINE_CLASS(GetLoggedPersonAction, "os.zarn.person::GetLoggedPersonAction", b)
{
    b.base<ui::action::ServiceAction>();
}

GetLoggedPersonAction::GetLoggedPersonAction() : ServiceAction(NAME)
{
    setService(rt::toValue(rt::make<PersonService>()));
    setOperation(OPERATION);
}

} // namespace os::zarn::person
