/*
 * Enters the classes in the class registry and gives the navigator its default skin.
 */
#include "os/ui/mvc/MvcClasses.h"

#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/INavigator.h"
#include "os/ui/mvc/ItemFactory.h"
#include "os/ui/mvc/ModuleController.h"
#include "os/ui/mvc/Navigator.h"
#include "os/ui/mvc/Theme.h"
#include "os/ui/mvc/ViewFactory.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/XmlApplicationController.h"
#include "os/ui/skin/NavigatorSkin.h"
#include "rt/core/Class.h"
#include "tk/styles/StyleManager.h"

namespace os::ui::mvc {

void registerMvcClasses()
{
    rt::registerClasses<ItemFactory, ViewFactory, ViewManager, Theme, INavigator, Navigator, ModuleController,
                        ApplicationController, XmlApplicationController>();
    // Keyed by the qualified name that Navigator's class record gives, with the skin passed as a
    // class value, so renaming the class there needs no change here.
    tk::StyleManager::getInstance().setDefaultSkinClass(Navigator::staticClass().qualifiedName(),
                                                        skin::NavigatorSkin::staticClass().value());
}

} // namespace os::ui::mvc
