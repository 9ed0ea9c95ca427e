// The class records of this folder's interfaces.
#include "os/ui/window/IPopUp.h"
#include "os/ui/window/IWindow.h"
#include "os/ui/window/IWindowManager.h"
#include "rt/core/Class.h"

namespace os::ui::window {

// Naming IContent as the parent lets the class registry treat a pop-up as content; IWindow does
// the same.
RT_DEFINE_INTERFACE(IPopUp, "os.ui.window::IPopUp", b)
{
    b.implements<mvc::view::IContent>();
}

RT_DEFINE_INTERFACE(IWindow, "os.ui.window::IWindow", b)
{
    b.implements<mvc::view::IContent>();
}

// A window manager is recorded as an event dispatcher, not as content.
RT_DEFINE_INTERFACE(IWindowManager, "os.ui.window::IWindowManager", b)
{
    b.implements<rt::IEventDispatcher>();
}

} // namespace os::ui::window
