/*
 * Defines the person service's runtime class, registers the person package's classes and ties the
 * avatar to its skin. The service's class is defined here because its header holds all the rest of
 * it.
 */
#include "os/zarn/person/PersonClasses.h"

#include "os/zarn/person/GetLoggedPersonAction.h"
#include "os/zarn/person/PersonService.h"
#include "os/zarn/person/RegUserPersonAction.h"
#include "os/zarn/person/SavePersonAction.h"
#include "os/zarn/person/view/PersonIcon.h"
#include "os/zarn/person/view/PersonIconSkin.h"
#include "os/zarn/person/view/PersonImageCutView.h"
#include "os/zarn/person/view/PersonImageSelctedView.h"
#include "rt/core/Class.h"
#include "tk/styles/StyleManager.h"

namespace os::zarn::person {

RT_DEFINE_CLASS(PersonService, "os.zarn.person::PersonService", b)
{
    b.base<ui::rpc::Service>();
}

void registerPersonClasses()
{
    rt::registerClasses<PersonService, GetLoggedPersonAction, RegUserPersonAction, SavePersonAction, view::PersonIcon,
                        view::PersonIconSkin, view::PersonImageSelctedView, view::PersonImageCutView>();
    // The style manager is keyed by the qualified class name, taken from the class itself so that
    // the two cannot drift apart.
    tk::StyleManager::getInstance().setDefaultSkinClass(view::PersonIcon::staticClass().qualifiedName(),
                                                        view::PersonIconSkin::staticClass().value());
}

} // namespace os::zarn::person
