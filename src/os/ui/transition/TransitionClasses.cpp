/*
 * Passes VoidTransition, and no other transition, to the class registry in one call.
 */
#include "os/ui/transition/TransitionClasses.h"

#include "os/ui/transition/VoidTransition.h"
#include "rt/core/Class.h"

namespace os::ui::transition {

void registerTransitionClasses()
{
    rt::registerClasses<VoidTransition>();
}

} // namespace os::ui::transition
