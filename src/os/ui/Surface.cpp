#include "os/ui/Surface.h"

#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/ViewManager.h"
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

} // namespace os::ui
