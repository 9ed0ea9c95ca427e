/*
 * Hands the basic display list classes to the runtime's class registry in a single call.
 */
#include "tk/display/DisplayClasses.h"

#include "rt/core/Class.h"
#include "tk/display/DisplayObject.h"
#include "tk/display/DisplayObjectContainer.h"
#include "tk/display/StageRoot.h"

namespace tk {

void registerDisplayClasses()
{
    rt::registerClasses<DisplayObject, DisplayObjectContainer, StageRoot>();
}

} // namespace tk
