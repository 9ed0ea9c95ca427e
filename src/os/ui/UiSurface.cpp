/*
 * Answers the kernel's questions about the user interface from the toolkit's application and the
 * application controller, keeping no state of its own.
 */
#include "os/ui/UiSurface.h"

#include "os/ui/mvc/ApplicationController.h"
#include "tk/core/Application.h"

namespace os::ui {

rt::ObjectPtr UiSurface::application() const
{
    return tk::Application::topLevelApplication();
}

QSizeF UiSurface::applicationScreenSize() const
{
    const auto application = tk::Application::topLevelApplication();
    // Without an application the size is QSizeF(), which is -1 by -1 and fails isValid(), unlike a
    // real size of 0 by 0.
    return application ? QSizeF(application->screenWidth(), application->screenHeight()) : QSizeF();
}

kernel::core::IApplicationServicesPtr UiSurface::applicationController() const
{
    const auto controller = mvc::ApplicationController::getInstance();
    return controller ? controller->services() : nullptr;
}

} // namespace os::ui
