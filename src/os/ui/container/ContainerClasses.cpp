/*
 * Enters the panel type in the runtime's class registry.
 */
#include "os/ui/container/ContainerClasses.h"

#include "os/ui/container/Panel.h"
#include "rt/core/Class.h"

namespace os::ui::container {

void registerContainerClasses()
{
    rt::registerClasses<Panel>();
}

} // namespace os::ui::container
