// The class records of this folder's interfaces.
#include "os/ui/action/IServiceAction.h"
#include "os/ui/action/IViewAction.h"
#include "rt/core/Class.h"

namespace os::ui::action {

RT_DEFINE_INTERFACE(IViewAction, "os.ui.action::IViewAction", b)
{
    b.implements<kernel::action::IAction>();
}

RT_DEFINE_INTERFACE(IServiceAction, "os.ui.action::IServiceAction", b)
{
    b.implements<IViewAction>();
}

} // namespace os::ui::action
