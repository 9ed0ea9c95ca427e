#include "os/ui/event/EventClasses.h"

#include "os/ui/event/ServiceEvent.h"
#include "rt/core/Class.h"

namespace os::ui::event {

void registerEventClasses()
{
    rt::registerClasses<ServiceEvent>();
}

} // namespace os::ui::event
