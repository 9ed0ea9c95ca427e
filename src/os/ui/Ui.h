#pragma once

#include "os/ui/Surface.h"

namespace os::kernel::notification {
class INotificationManager;
}

namespace os::ui {

namespace mvc {
class UiApplicationController;
}

// The facade the application's own code names: Surface's accessors, with
// the device runtime's flag named isDesktop instead of isDevice (true on
// phones and tablets too) and the kernel's notification manager offered
// again, and the application controller seen as a UiApplicationController.
// Its managers are Surface's.
class Ui : public Surface {
public:
    Ui() = delete;

    static void isDevice() = delete;
    // The program runs on the device runtime.
    static bool isDesktop() { return kernel::core::Core::isDesktop(); }

    static std::shared_ptr<kernel::notification::INotificationManager> notificationManager()
    {
        return kernel::core::Core::notificationManager();
    }

    // Null before the controller is made and when it is no UiApplicationController.
    static std::shared_ptr<mvc::UiApplicationController> applicationController();
};

} // namespace os::ui
