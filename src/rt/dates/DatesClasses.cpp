/*
 * Adds Date to the class registry through the registerClasses template.
 */
#include "rt/dates/DatesClasses.h"

#include "rt/core/Class.h"
#include "rt/dates/Date.h"

namespace rt {

void registerDatesClasses()
{
    registerClasses<Date>();
}

} // namespace rt
