/*
 * Registers the runtime classes of the input package with the class system in one call.
 */
#include "tk/input/InputClasses.h"

#include "rt/core/Class.h"
#include "tk/input/ContextMenu.h"
#include "tk/input/ContextMenuItem.h"
#include "tk/input/DragSource.h"

namespace tk {

void registerInputClasses()
{
    rt::registerClasses<DragSource, ContextMenu, ContextMenuItem>();
}

} // namespace tk
