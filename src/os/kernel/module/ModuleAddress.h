#pragma once

#include "os/kernel/core/IApplicationServices.h"

#include <QString>

namespace os::kernel::module {

// How module loading forms and checks addresses against the application
// server that the application controller names.
class ModuleAddress {
public:
    ModuleAddress() = delete;

    // The application controller; null while there is none.
    static core::IApplicationServicesPtr applicationController();
    // Its server address; empty when there is none.
    static QString server();
    // A text without ":" gets the server address put directly in front of
    // it (nothing when there is no server); a text with ":" is an address.
    static QString withServer(const QString& pathOrAddress);
    // The address has the application server's origin (scheme, host and
    // port); false for everything when there is no server.
    static bool isServerOrigin(const QString& address);
};

} // namespace os::kernel::module
