/*
 * Sets up the request that saves a person: named through the base, then given a new PersonService
 * and its operation.
 */
#include "os/zarn/person/SavePersonAction.h"

#include "os/zarn/person/PersonService.h"
#include "rt/core/Class.h"

namespace os::zarn::person {

RT_DEFINE_CLASS(SavePersonAction, "os.zarn.person::SavePersonAction", b)
{
    b.base<ui::action::ServiceAction>();
}

SavePersonAction::SavePersonAction() : ServiceAction(NAME)
{
    setService(rt::toValue(rt::make<PersonService>()));
    setOperation(OPERATION);
}

} // namespace os::zarn::person
