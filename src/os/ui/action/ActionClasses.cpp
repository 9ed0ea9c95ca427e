/*
 * Enters the two action interfaces and the three action classes in the registry with one call,
 * IViewAction ahead of IServiceAction, which extends it.
 */
#include "os/ui/action/ActionClasses.h"

#include "os/ui/action/DataAction.h"
#include "os/ui/action/IServiceAction.h"
#include "os/ui/action/IViewAction.h"
#include "os/ui/action/ServiceAction.h"
#include "os/ui/action/ViewAction.h"
#include "rt/core/Class.h"

namespace os::ui::action {

void registerActionClasses()
{
    rt::registerClasses<IViewAction, IServiceAction, DataAction, ViewAction, ServiceAction>();
}

} // namespace os::ui::action
