#pragma once

#include "os/kernel/core/Core.h"
#include "rt/core/Value.h"

namespace os::kernel {

// The facade that kernel code and most other code name: the read-only part
// of Core, with the device runtime's flag under the name isDevice. It offers
// no setters and no operating-system tests; code that needs them uses Core or
// a higher facade. The application layer's facades extend it.
class Kernel : private core::Core {
public:
    Kernel() = delete;

    using Core::ANDROID;
    using Core::DESKTOP;
    using Core::IOS;
    using Core::MAC;
    using Core::MOBILE;
    using Core::PAD;
    using Core::PHONE;
    using Core::WEB;
    using Core::WINDOWS;

    using Core::isBrowser;
    using Core::isMobile;
    using Core::isOther;
    using Core::isStandalone;
    // The program runs on the device runtime (Core::isDesktop).
    static bool isDevice() { return Core::isDesktop(); }

    using Core::context;
    using Core::os;
    using Core::profile;
    using Core::udid;
    static rt::Value aspectRatio() { return Core::aspectRatio(); }
    using Core::application;

    using Core::actionManager;
    using Core::applicationContext;
    using Core::commandManager;
    using Core::eventManager;
    using Core::extensionManager;
    using Core::moduleManager;
    using Core::networkManager;
    using Core::notificationManager;
    using Core::objectManager;
    using Core::peerManager;
    using Core::persistenceManager;
    using Core::processManager;
    using Core::runtime;
    using Core::typeManager;
};

} // namespace os::kernel
