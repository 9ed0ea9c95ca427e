#include "os/device/Device.h"

#include "os/device/persistence/FileManager.h"
#include "os/ui/mvc/ApplicationController.h"

namespace os::device {

std::shared_ptr<persistence::FileManager> Device::fileManager()
{
    return persistence::FileManager::getInstance();
}

std::shared_ptr<ui::mvc::ApplicationController> Device::applicationController()
{
    return ui::mvc::ApplicationController::getInstance();
}

} // namespace os::device
