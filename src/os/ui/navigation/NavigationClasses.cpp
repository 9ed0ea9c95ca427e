/*
 * Puts the navigation action, the INavigation interface, the lists, bars, rows and view into the
 * class registry through one variadic call; a type joins that call by being added to its template
 * arguments.
 */
#include "os/ui/navigation/NavigationClasses.h"

#include "os/ui/navigation/INavigation.h"
#include "os/ui/navigation/Navigation.h"
#include "os/ui/navigation/NavigationAction.h"
#include "os/ui/navigation/NavigationBar.h"
#include "os/ui/navigation/NavigationBarItemRenderer.h"
#include "os/ui/navigation/NavigationList.h"
#include "os/ui/navigation/NavigationListItemRenderer.h"
#include "os/ui/navigation/NavigationView.h"
#include "rt/core/Class.h"

namespace os::ui::navigation {

void registerNavigationClasses()
{
    rt::registerClasses<NavigationAction, INavigation, Navigation, NavigationList, NavigationBar,
                        NavigationListItemRenderer, NavigationBarItemRenderer, NavigationView>();
}

} // namespace os::ui::navigation
