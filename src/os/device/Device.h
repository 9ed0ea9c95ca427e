#pragma once

#include "os/kernel/core/Core.h"

#include <QString>

#include <memory>

namespace os::ui {
namespace mvc {
class UiApplicationController;
class ViewManager;
} // namespace mvc
namespace media {
class MediaManager;
}
namespace rpc {
class ServiceManager;
}
namespace security {
class ISecurityManager;
}
namespace window {
class IWindowManager;
}
} // namespace os::ui

namespace os::device {

namespace persistence {
class EntityManager;
class FileManager;
} // namespace persistence

// The device layer's static facade: the platform flags and process-wide
// managers of the kernel's Core and the user-interface layer's Surface under
// one name, each read from its source at the call (so made where and when
// the source makes it), and the two managers only a device has: the file
// manager and the SQLite entity store. It has no "linux" constant and no
// per-system tests, which Core has.
class Device {
public:
    Device() = delete;

    static inline const QString PHONE = kernel::core::Core::PHONE;
    static inline const QString PAD = kernel::core::Core::PAD;
    static inline const QString MOBILE = kernel::core::Core::MOBILE;
    static inline const QString WEB = kernel::core::Core::WEB;
    static inline const QString DESKTOP = kernel::core::Core::DESKTOP;
    static inline const QString ANDROID = kernel::core::Core::ANDROID;
    static inline const QString IOS = kernel::core::Core::IOS;
    static inline const QString WINDOWS = kernel::core::Core::WINDOWS;
    static inline const QString MAC = kernel::core::Core::MAC;

    static bool isMobile() { return kernel::core::Core::isMobile(); }
    static bool isDesktop() { return kernel::core::Core::isDesktop(); }
    static bool isStandalone() { return kernel::core::Core::isStandalone(); }
    static bool isBrowser() { return kernel::core::Core::isBrowser(); }
    static bool isOther() { return kernel::core::Core::isOther(); }
    static rt::ObjectPtr context() { return kernel::core::Core::context(); }
    static QString profile() { return kernel::core::Core::profile(); }
    static QString os() { return kernel::core::Core::os(); }
    static QString udid() { return kernel::core::Core::udid(); }
    static QString aspectRatio() { return kernel::core::Core::aspectRatio(); }
    static rt::ObjectPtr application() { return kernel::core::Core::application(); }
    static std::shared_ptr<kernel::lang::Runtime> runtime() { return kernel::core::Core::runtime(); }
    static std::shared_ptr<kernel::lang::ApplicationContext> applicationContext()
    {
        return kernel::core::Core::applicationContext();
    }
    static std::shared_ptr<kernel::module::ModuleManager> moduleManager()
    {
        return kernel::core::Core::moduleManager();
    }
    static std::shared_ptr<kernel::lang::IObjectManager> objectManager() { return kernel::core::Core::objectManager(); }
    static std::shared_ptr<kernel::command::ICommandManager> commandManager()
    {
        return kernel::core::Core::commandManager();
    }
    static std::shared_ptr<kernel::action::IActionManager> actionManager()
    {
        return kernel::core::Core::actionManager();
    }
    static std::shared_ptr<kernel::lang::IEventManager> eventManager() { return kernel::core::Core::eventManager(); }
    static std::shared_ptr<kernel::lang::ITypeManager> typeManager() { return kernel::core::Core::typeManager(); }
    static std::shared_ptr<kernel::persistence::IPersistenceManager> persistenceManager()
    {
        return kernel::core::Core::persistenceManager();
    }
    static std::shared_ptr<kernel::extension::IExtensionManager> extensionManager()
    {
        return kernel::core::Core::extensionManager();
    }
    static std::shared_ptr<kernel::system::IProcessManager> processManager()
    {
        return kernel::core::Core::processManager();
    }
    static std::shared_ptr<kernel::net::INetworkManager> networkManager()
    {
        return kernel::core::Core::networkManager();
    }
    static std::shared_ptr<kernel::net::IPeerManager> peerManager() { return kernel::core::Core::peerManager(); }
    static std::shared_ptr<kernel::notification::INotificationManager> notificationManager()
    {
        return kernel::core::Core::notificationManager();
    }

    // The one application controller; null before it is made and when it
    // is none of the user-interface layer's.
    static std::shared_ptr<ui::mvc::UiApplicationController> applicationController();
    static std::shared_ptr<ui::security::ISecurityManager> securityManager();
    static std::shared_ptr<ui::rpc::ServiceManager> serviceManager();
    static std::shared_ptr<ui::mvc::ViewManager> viewManager();
    static std::shared_ptr<ui::window::IWindowManager> windowManager();
    static std::shared_ptr<ui::media::MediaManager> mediaManager();

    // The device file manager, FileManager::getInstance().
    static std::shared_ptr<persistence::FileManager> fileManager();
    // The SQLite entity store, EntityManager::getInstance() (made on first read).
    static std::shared_ptr<persistence::EntityManager> entityManager();
};

} // namespace os::device
