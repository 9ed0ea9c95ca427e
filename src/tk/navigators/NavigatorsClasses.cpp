#include "tk/navigators/NavigatorsClasses.h"

#include "rt/core/Class.h"
#include "tk/navigators/NavigationStack.h"
#include "tk/navigators/View.h"
#include "tk/navigators/ViewDescriptor.h"
#include "tk/navigators/ViewNavigator.h"
#include "tk/navigators/ViewNavigatorBase.h"

namespace tk {

void registerNavigatorsClasses()
{
    rt::registerClasses<View, ViewDescriptor, NavigationStack, ViewNavigatorBase, ViewNavigator>();
}

} // namespace tk
