#pragma once

#include "os/kernel/Kernel.h"

#include <memory>

namespace tk {
class Application;
}

namespace os::ui {

namespace mvc {
class ApplicationController;
class ViewManager;
} // namespace mvc

namespace window {
class IWindowManager;
}

// The user-interface layer's static facade: the kernel's (its object and
// action managers among them), with the application controller, the view
// manager and the top-level application. Every screen change goes through
// viewManager().
class Surface : public kernel::Kernel {
public:
    Surface() = delete;

    // The application controller singleton; null before it is made.
    static std::shared_ptr<mvc::ApplicationController> applicationController();
    // The one view manager.
    static std::shared_ptr<mvc::ViewManager> viewManager();
    // The toolkit's top-level application; null before one exists.
    static std::shared_ptr<tk::Application> application();
    // The platform's native window manager: what the application context's
    // "managerFactory" makes for "windowManager", made on first use and kept
    // once made (until the singletons are made anew); null, logged, when the
    // factory makes none.
    static std::shared_ptr<window::IWindowManager> windowManager();
};

} // namespace os::ui
