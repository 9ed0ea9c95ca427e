#include "os/ui/control/date/DateClasses.h"

#include "os/ui/control/date/DateFieldSkin.h"
#include "os/ui/control/date/DateSelectorSkin.h"
#include "rt/core/Class.h"

namespace os::ui::control::date {

void registerDateClasses()
{
    rt::registerClasses<DateFieldSkin, DateSelectorSkin>();
}

} // namespace os::ui::control::date
