/*
 * Enters the three interaction interfaces in the class registry; their records are defined in
 * CoreInterfaces.cpp.
 */
#include "os/ui/core/CoreClasses.h"

#include "os/ui/core/IDraggable.h"
#include "os/ui/core/IDroppable.h"
#include "os/ui/core/IRotatable.h"
#include "rt/core/Class.h"

namespace os::ui::core {

void registerCoreClasses()
{
    rt::registerClasses<IRotatable, IDraggable, IDroppable>();
}

} // namespace os::ui::core
