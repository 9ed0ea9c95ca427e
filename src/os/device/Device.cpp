/*
 * Fetches the managers whose classes the header only forward-declares. The file and entity
 * managers come from their own getInstance(), the others from the user-interface layer. Nothing is
 * cached here, so each call gives what its source answers at that moment.
 */
#include "os/device/Device.h"

#include "os/device/persistence/EntityManager.h"
#include "os/device/persistence/FileManager.h"
#include "os/ui/Ui.h"

namespace os::device {

std::shared_ptr<persistence::FileManager> Device::fileManager()
{
    return persistence::FileManager::getInstance();
}

std::shared_ptr<persistence::EntityManager> Device::entityManager()
{
    return persistence::EntityManager::getInstance();
}

// Read from Ui, while the five getters below read from Surface.
std::shared_ptr<ui::mvc::UiApplicationController> Device::applicationController()
{
    return ui::Ui::applicationController();
}

std::shared_ptr<ui::security::ISecurityManager> Device::securityManager()
{
    return ui::Surface::securityManager();
}

std::shared_ptr<ui::rpc::ServiceManager> Device::serviceManager()
{
    return ui::Surface::serviceManager();
}

std::shared_ptr<ui::mvc::ViewManager> Device::viewManager()
{
    return ui::Surface::viewManager();
}

std::shared_ptr<ui::window::IWindowManager> Device::windowManager()
{
    return ui::Surface::windowManager();
}

std::shared_ptr<ui::media::MediaManager> Device::mediaManager()
{
    return ui::Surface::mediaManager();
}

} // namespace os::device
