#include "os/zarn/person/PersonClasses.h"

#include "os/zarn/person/GetLoggedPersonAction.h"
#include "os/zarn/person/PersonIcon.h"
#include "os/zarn/person/PersonIconSkin.h"
#include "os/zarn/person/PersonService.h"
#include "rt/core/Class.h"
#include "tk/styles/StyleManager.h"

namespace os::zarn::person {

RT_DEFINE_CLASS(PersonService, "os.zarn.person::PersonService", b)
{
    b.base<ui::rpc::Service>();
}

void registerPersonClasses()
{
    rt::registerClasses<PersonService, GetLoggedPersonAction, PersonIcon, PersonIconSkin>();
    tk::StyleManager::getInstance().setDefaultSkinClass(PersonIcon::staticClass().qualifiedName(),
                                                        PersonIconSkin::staticClass().value());
}

} // namespace os::zarn::person
