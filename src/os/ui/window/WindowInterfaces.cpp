// The class records of this folder's interfaces.
#include "os/ui/window/IPopUp.h"
#include "rt/core/Class.h"

namespace os::ui::window {

RT_DEFINE_INTERFACE(IPopUp, "os.ui.window::IPopUp", b)
{
    b.implements<mvc::view::IContent>();
}

} // namespace os::ui::window
