// The class records of this folder's interfaces.
#include "os/ui/action/IServiceAction.h"
#include "rt/core/Class.h"

namespace os::ui::action {

RT_DEFINE_INTERFACE(IServiceAction, "os.ui.action::IServiceAction", b)
{
    b.implements<kernel::action::IAction>();
}

} // namespace os::ui::action
