#include "os/device/Device.h"

#include "os/device/persistence/FileManager.h"
#include "os/ui/Ui.h"

namespace os::device {

std::shared_ptr<persistence::FileManager> Device::fileManager()
{
    return persistence::FileManager::getInstance();
}

std::shared_ptr<ui::mvc::UiApplicationController> Device::applicationController()
{
    return ui::Ui::applicationController();
}

} // namespace os::device
