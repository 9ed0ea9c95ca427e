#pragma once

#include "os/kernel/Kernel.h"

#include <memory>

namespace tk {
class Application;
}

namespace os::ui {

namespace media {
class MediaManager;
}
namespace mvc {
class ViewManager;
class XmlApplicationController;
} // namespace mvc
namespace rpc {
class ServiceManager;
}
namespace security {
class ISecurityManager;
}
namespace window {
class IWindowManager;
}

// The user-interface layer's static facade: the kernel's (its platform flags,
// core values and managers, the device runtime's flag named isDevice), the
// operating-system tests, and the layer's own singletons: the application
// controller, the security, service, view, window and media managers and
// the top-level application. Every screen change goes through viewManager().
//
// It leaves out the kernel's notification manager, which Ui offers again.
// The window and media managers are made on first read and kept for the
// run; everything else is read through at every call.
class Surface : public kernel::Kernel {
public:
    Surface() = delete;

    static bool isAndroid() { return kernel::core::Core::isAndroid(); }
    static bool isIos() { return kernel::core::Core::isIos(); }
    static bool isWindows() { return kernel::core::Core::isWindows(); }
    static bool isLinux() { return kernel::core::Core::isLinux(); }
    static bool isMac() { return kernel::core::Core::isMac(); }

    // Not part of this facade.
    static void notificationManager() = delete;

    // The application controller singleton seen as an XML application
    // controller: null before it is made and when it is of another class.
    // Code that serves any controller reads ApplicationController::getInstance().
    static std::shared_ptr<mvc::XmlApplicationController> applicationController();
    static std::shared_ptr<security::ISecurityManager> securityManager();
    static std::shared_ptr<rpc::ServiceManager> serviceManager();
    // The one view manager.
    static std::shared_ptr<mvc::ViewManager> viewManager();
    // On an ARM processor or the device runtime, the device layer's media
    // manager when its class is registered (its static getInstance); else,
    // and when that class is missing, MediaManager::getInstance(). Made on
    // first read and kept.
    static std::shared_ptr<media::MediaManager> mediaManager();
    // The toolkit's top-level application; null before one exists.
    static std::shared_ptr<tk::Application> application();
    // Where a screen opened into "application" goes: the view the
    // application controller registered under that name (the root
    // navigator of the mobile shell), else the top-level application.
    static rt::Value applicationTarget();
    // The platform's native window manager: what the application context's
    // "managerFactory" makes for "windowManager", made on first use and kept
    // once made (until the singletons are made anew); null, logged, when the
    // factory makes none.
    static std::shared_ptr<window::IWindowManager> windowManager();

    // The class name the media manager is looked up by on a device.
    static inline const QString DEVICE_MEDIA_MANAGER = QStringLiteral("os.device.media::DeviceMediaManager");
};

} // namespace os::ui
