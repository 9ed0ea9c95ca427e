#include "os/ui/navigation/NavigationClasses.h"

#include "os/ui/navigation/INavigation.h"
#include "os/ui/navigation/Navigation.h"
#include "os/ui/navigation/NavigationAction.h"
#include "rt/core/Class.h"

namespace os::ui::navigation {

void registerNavigationClasses()
{
    rt::registerClasses<NavigationAction, INavigation, Navigation>();
}

} // namespace os::ui::navigation
