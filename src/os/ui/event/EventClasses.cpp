/*
 * Enters the service event and the clipboard event in the class registry.
 */
#include "os/ui/event/EventClasses.h"

#include "os/ui/event/CopyAndPasteEvent.h"
#include "os/ui/event/ServiceEvent.h"
#include "rt/core/Class.h"

namespace os::ui::event {

void registerEventClasses()
{
    rt::registerClasses<ServiceEvent, CopyAndPasteEvent>();
}

} // namespace os::ui::event
