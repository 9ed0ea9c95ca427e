// The class records of this folder's interfaces.
#include "os/ui/mvc/IApplicationController.h"
#include "os/ui/mvc/IModuleController.h"
#include "os/ui/mvc/INavigator.h"
#include "os/ui/mvc/ITheme.h"
#include "os/ui/mvc/IViewManager.h"
#include "rt/core/Class.h"

namespace os::ui::mvc {

RT_DEFINE_INTERFACE(INavigator, "os.ui.mvc::INavigator", b) {}

RT_DEFINE_INTERFACE(ITheme, "os.ui.mvc::ITheme", b)
{
    // Lets ModuleController put its css and style listeners on whatever is an ITheme.
    b.implements<rt::IEventDispatcher>();
}

RT_DEFINE_INTERFACE(IModuleController, "os.ui.mvc::IModuleController", b)
{
    b.implements<controller::IController>();
}

RT_DEFINE_INTERFACE(IViewManager, "os.ui.mvc::IViewManager", b) {}

RT_DEFINE_INTERFACE(IApplicationController, "os.ui.mvc::IApplicationController", b)
{
    // Through IModuleController the record also reaches controller::IController, so that base
    // needs no line of its own here.
    b.implements<IModuleController>();
}

} // namespace os::ui::mvc
