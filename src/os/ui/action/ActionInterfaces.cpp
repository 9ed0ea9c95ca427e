#include "os/ui/action/IViewAction.h"
#include "rt/core/Class.h"

namespace os::ui::action {

RT_DEFINE_INTERFACE(IViewAction, "os.ui.action::IViewAction", b)
{
    b.implements<kernel::action::IAction>();
}

} // namespace os::ui::action
