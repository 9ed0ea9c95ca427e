// The class records of this folder's interfaces.
#include "os/ui/navigation/INavigation.h"
#include "rt/core/Class.h"

namespace os::ui::navigation {

RT_DEFINE_INTERFACE(INavigation, "os.ui.navigation::INavigation", b)
{
    b.implements<mvc::view::IDisplayable>();
}

} // namespace os::ui::navigation
