#include "os/device/Device.h"

#include "os/device/persistence/FileManager.h"
#include "os/ui/mvc/UiApplicationController.h"

namespace os::device {

std::shared_ptr<persistence::FileManager> Device::fileManager()
{
    return persistence::FileManager::getInstance();
}

std::shared_ptr<ui::mvc::UiApplicationController> Device::applicationController()
{
    return std::dynamic_pointer_cast<ui::mvc::UiApplicationController>(ui::mvc::ApplicationController::getInstance());
}

} // namespace os::device
