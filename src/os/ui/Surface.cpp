/*
 * Gives static access to the layer's singletons by asking the owning class at each call.
 * mediaManager and windowManager instead keep what they obtained in a function-local static, and
 * register a callback with rt::Singletons that clears it, after which the next call obtains the
 * manager again. applicationTarget combines applicationController and application to choose where
 * a screen goes.
 */
#include "os/ui/Surface.h"

#include "os/kernel/lang/Runtime.h"
#include "os/ui/media/MediaManager.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/XmlApplicationController.h"
#include "os/ui/rpc/ServiceManager.h"
#include "os/ui/security/SecurityManager.h"
#include "os/ui/window/IWindowManager.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"
#include "rt/log/Log.h"
#include "tk/core/Application.h"

namespace os::ui {

namespace {

// Looks the device layer's manager up by class name, so no header of that layer is needed here. An
// unregistered class, or one without a static getInstance, gives null and leaves the choice to
// mediaManager.
std::shared_ptr<media::MediaManager> deviceMediaManager()
{
    const rt::Class* cls = rt::ClassRegistry::instance().find(Surface::DEVICE_MEDIA_MANAGER);
    if (!cls || !cls->hasStaticMethod(QStringLiteral("getInstance")))
        return nullptr;
    return cls->callStatic(QStringLiteral("getInstance")).as<media::MediaManager>();
}

} // namespace

std::shared_ptr<mvc::XmlApplicationController> Surface::applicationController()
{
    return std::dynamic_pointer_cast<mvc::XmlApplicationController>(mvc::ApplicationController::getInstance());
}

std::shared_ptr<security::ISecurityManager> Surface::securityManager()
{
    return security::SecurityManager::getInstance();
}

std::shared_ptr<rpc::ServiceManager> Surface::serviceManager()
{
    return rpc::ServiceManager::getInstance();
}

std::shared_ptr<mvc::ViewManager> Surface::viewManager()
{
    return mvc::ViewManager::getInstance();
}

std::shared_ptr<media::MediaManager> Surface::mediaManager()
{
    static std::shared_ptr<media::MediaManager> manager;
    if (!manager) {
        if (isMobile() || isDevice())
            manager = deviceMediaManager();
        // Reached with null in two cases: off a device, and on a device where the lookup above
        // found nothing.
        if (!manager)
            manager = media::MediaManager::getInstance();
        rt::Singletons::onCreated([] { manager.reset(); });
    }
    return manager;
}

std::shared_ptr<tk::Application> Surface::application()
{
    return tk::Application::topLevelApplication();
}

rt::Value Surface::applicationTarget()
{
    const auto app = applicationController();
    // A null controller counts like an unregistered view: both lead to the top-level application
    // below.
    const rt::Value registered = app ? app->getView(rt::Value(mvc::ApplicationController::APPLICATION)) : rt::Value();
    if (!registered.isNullish())
        return registered;
    return rt::toValue(application());
}

std::shared_ptr<window::IWindowManager> Surface::windowManager()
{
    static std::shared_ptr<window::IWindowManager> made;
    if (!made) {
        made = kernel::lang::Runtime::getInstance()
                   ->createManager(QStringLiteral("windowManager"))
                   .as<window::IWindowManager>();
        // A failure is not remembered: made stays null, so the next call asks the factory and logs
        // again. The reset callback is registered only once there is a manager to clear.
        if (!made)
            rt::Log::getLogger(QStringLiteral("Surface"))
                .error(QStringLiteral("the application context makes no window manager"));
        else
            rt::Singletons::onCreated([] { made.reset(); });
    }
    return made;
}

} // namespace os::ui
