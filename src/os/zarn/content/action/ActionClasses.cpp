/*
 * Makes the content actions known to the class registry in one call, so that a caller needs
 * neither action's header.
 */
#include "os/zarn/content/action/ActionClasses.h"

#include "os/zarn/content/action/GetContentDetailAction.h"
#include "os/zarn/content/action/GetContentsAction.h"
#include "rt/core/Class.h"

namespace os::zarn::content::action {

void registerActionClasses()
{
    rt::registerClasses<GetContentsAction, GetContentDetailAction>();
}

} // namespace os::zarn::content::action
