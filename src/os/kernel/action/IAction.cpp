/*
 * Registers IAction at runtime as an interface that extends ICompositeCommand.
 */
#include "os/kernel/action/IAction.h"

namespace os::kernel::action {

RT_DEFINE_INTERFACE(IAction, "os.kernel.action::IAction", b)
{
    b.implements<command::ICompositeCommand>();
}

} // namespace os::kernel::action
