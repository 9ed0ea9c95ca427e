#include "os/ui/control/date/DateClasses.h"

#include "os/ui/control/date/DateFieldSkin.h"
#include "rt/core/Class.h"

namespace os::ui::control::date {

void registerDateClasses()
{
    rt::registerClasses<DateFieldSkin>();
}

} // namespace os::ui::control::date
