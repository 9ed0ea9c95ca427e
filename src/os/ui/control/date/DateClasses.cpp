/*
 * Enters the skins of the date and time fields and of their selectors in the class registry with
 * one call, the abstract SelectorSkin included.
 */
#include "os/ui/control/date/DateClasses.h"

#include "os/ui/control/date/DateFieldSkin.h"
#include "os/ui/control/date/DateSelectorSkin.h"
#include "os/ui/control/date/SelectorSkin.h"
#include "os/ui/control/date/TimeFieldSkin.h"
#include "os/ui/control/date/TimeSelectorSkin.h"
#include "rt/core/Class.h"

namespace os::ui::control::date {

void registerDateClasses()
{
    rt::registerClasses<DateFieldSkin, SelectorSkin, DateSelectorSkin, TimeFieldSkin, TimeSelectorSkin>();
}

} // namespace os::ui::control::date
