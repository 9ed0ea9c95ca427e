/*
 * Adds the view transition classes to the class registry in one call, the base class listed first.
 */
#include "tk/transitions/TransitionsClasses.h"

#include "rt/core/Class.h"
#include "tk/transitions/SlideViewTransition.h"
#include "tk/transitions/ViewTransitionBase.h"

namespace tk {

void registerTransitionsClasses()
{
    rt::registerClasses<ViewTransitionBase, SlideViewTransition>();
}

} // namespace tk
