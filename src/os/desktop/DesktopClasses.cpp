#include "os/desktop/DesktopClasses.h"

#include "os/desktop/window/NativeWindow.h"
#include "os/desktop/window/NativeWindowManager.h"
#include "rt/core/Class.h"

namespace os::desktop {

void registerDesktopClasses()
{
    // The window manager the runtime asks "managerFactory" for as "windowManager".
    rt::registerClasses<window::NativeWindowManager, window::NativeWindow>();
}

} // namespace os::desktop
