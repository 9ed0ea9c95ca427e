/*
 * Registers the person classes with the class registry, then gives PersonIcon its default skin and
 * TbPersonVO an alias.
 */
#include "os/ui/person/PersonClasses.h"

#include "os/ui/person/IPerson.h"
#include "os/ui/person/view/LoggedUserIcon.h"
#include "os/ui/person/view/PersonIcon.h"
#include "os/ui/person/view/PersonIconSkin.h"
#include "os/ui/person/vo/TbPersonVO.h"
#include "rt/core/Class.h"
#include "tk/styles/StyleManager.h"

namespace os::ui::person {

RT_DEFINE_INTERFACE(IPerson, "os.ui.person::IPerson", b)
{
    b.implements<rt::IEventDispatcher>();
}

void registerPersonClasses()
{
    rt::registerClasses<IPerson, vo::TbPersonVO, view::PersonIcon, view::PersonIconSkin, view::LoggedUserIcon>();
    tk::StyleManager::getInstance().setDefaultSkinClass(view::PersonIcon::staticClass().qualifiedName(),
                                                        view::PersonIconSkin::staticClass().value());
    // The class registers itself as "os.ui.person.vo::TbPersonVO"; the alias adds the spelling
    // with a dot before the class name.
    rt::ClassRegistry::instance().registerClassAlias(QStringLiteral("os.ui.person.vo.TbPersonVO"),
                                                     vo::TbPersonVO::staticClass());
}

} // namespace os::ui::person
