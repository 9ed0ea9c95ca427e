#pragma once

#include "rt/net/SystemUrlOpener.h"

namespace tk {

// The desktop's way to the system: the address goes to the desktop's URL
// handler (its browser, mail program...), which picks the window itself.
// That handler takes an address only, so a POST, whose form has nowhere to
// go, is not taken. Needs the GUI application; without one nothing opens.
class DesktopUrlOpener : public rt::SystemUrlOpener {
public:
    // Makes a DesktopUrlOpener the runtime's opener.
    static void install();

    bool openRequest(const rt::HttpRequest& request, const QString& window) override;
};

} // namespace tk
