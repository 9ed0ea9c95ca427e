/*
 * Enters the icon row renderer in the runtime's class registry through one call.
 */
#include "os/ui/control/icon/IconClasses.h"

#include "os/ui/control/icon/IconRenderer.h"
#include "rt/core/Class.h"

namespace os::ui::control::icon {

void registerIconClasses()
{
    rt::registerClasses<IconRenderer>();
}

} // namespace os::ui::control::icon
