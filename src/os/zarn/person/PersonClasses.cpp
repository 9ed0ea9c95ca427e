#include "os/zarn/person/PersonClasses.h"

#include "os/zarn/person/GetLoggedPersonAction.h"
#include "os/zarn/person/PersonIcon.h"
#include "os/zarn/person/PersonService.h"
#include "rt/core/Class.h"

namespace os::zarn::person {

RT_DEFINE_CLASS(PersonService, "os.zarn.person::PersonService", b)
{
    b.base<ui::rpc::Service>();
}

void registerPersonClasses()
{
    rt::registerClasses<PersonService, GetLoggedPersonAction, PersonIcon>();
}

} // namespace os::zarn::person
