#include "os/ui/action/ActionClasses.h"

#include "os/ui/action/IServiceAction.h"
#include "rt/core/Class.h"

namespace os::ui::action {

void registerActionClasses()
{
    rt::registerClasses<IServiceAction>();
}

} // namespace os::ui::action
