#include "os/ui/Surface.h"

#include "os/kernel/lang/Runtime.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/window/IWindowManager.h"
#include "rt/core/Singletons.h"
#include "rt/log/Log.h"
#include "tk/core/Application.h"

namespace os::ui {

std::shared_ptr<mvc::ApplicationController> Surface::applicationController()
{
    return mvc::ApplicationController::getInstance();
}

std::shared_ptr<mvc::ViewManager> Surface::viewManager()
{
    return mvc::ViewManager::getInstance();
}

std::shared_ptr<tk::Application> Surface::application()
{
    return tk::Application::topLevelApplication();
}

std::shared_ptr<window::IWindowManager> Surface::windowManager()
{
    static std::shared_ptr<window::IWindowManager> made;
    if (!made) {
        made = kernel::lang::Runtime::getInstance()
                   ->createManager(QStringLiteral("windowManager"))
                   .as<window::IWindowManager>();
        if (!made)
            rt::Log::getLogger(QStringLiteral("Surface"))
                .error(QStringLiteral("the application context makes no window manager"));
        else
            rt::Singletons::onCreated([] { made.reset(); });
    }
    return made;
}

} // namespace os::ui
