/*
 * Sets up the account registration request: the base gets the action name, then the constructor
 * sets a new PersonService and the operation.
 */
#include "os/zarn/person/RegUserPersonAction.h"

#include "os/zarn/person/PersonService.h"
#include "rt/core/Class.h"

namespace os::zarn::person {

RT_DEFINE_CLASS(RegUserPersonAction, "os.zarn.person::RegUserPersonAction", b)
{
    b.base<ui::action::ServiceAction>();
}

RegUserPersonAction::RegUserPersonAction() : ServiceAction(NAME)
{
    setService(rt::toValue(rt::make<PersonService>()));
    setOperation(OPERATION);
}

} // namespace os::zarn::person
