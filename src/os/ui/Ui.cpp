/*
 * Casts the one application controller to UiApplicationController, so a controller of another
 * class reads as null.
 */
#include "os/ui/Ui.h"

#include "os/ui/mvc/UiApplicationController.h"

namespace os::ui {

std::shared_ptr<mvc::UiApplicationController> Ui::applicationController()
{
    return std::dynamic_pointer_cast<mvc::UiApplicationController>(mvc::ApplicationController::getInstance());
}

} // namespace os::ui
