/*
 * Passes the updater class to the class registry in one call.
 */
#include "os/ui/update/UpdateClasses.h"

#include "os/ui/update/ApplicationUpdater.h"
#include "rt/core/Class.h"

namespace os::ui::update {

void registerUpdateClasses()
{
    rt::registerClasses<ApplicationUpdater>();
}

} // namespace os::ui::update
