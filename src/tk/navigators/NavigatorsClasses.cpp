/*
 * Hands the navigator classes to the runtime's class registry in one call, so their definitions
 * elsewhere become known together; a new class of this group has to join the list.
 */
#include "tk/navigators/NavigatorsClasses.h"

#include "rt/core/Class.h"
#include "tk/navigators/NavigationStack.h"
#include "tk/navigators/TabbedViewNavigatorApplication.h"
#include "tk/navigators/View.h"
#include "tk/navigators/ViewDescriptor.h"
#include "tk/navigators/ViewNavigator.h"
#include "tk/navigators/ViewNavigatorApplication.h"
#include "tk/navigators/ViewNavigatorBase.h"

namespace tk {

void registerNavigatorsClasses()
{
    rt::registerClasses<View, ViewDescriptor, NavigationStack, ViewNavigatorBase, ViewNavigator,
                        ViewNavigatorApplication, TabbedViewNavigatorApplication>();
}

} // namespace tk
