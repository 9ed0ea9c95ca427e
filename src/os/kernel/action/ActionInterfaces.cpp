// The class records of this folder's interfaces.
#include "os/kernel/action/IAction.h"
#include "os/kernel/action/IActionManager.h"
#include "os/kernel/action/IActionMetadata.h"
#include "rt/core/Class.h"

namespace os::kernel::action {

// Naming the composite command as parent lets the class record show that an action is also a
// command.
RT_DEFINE_INTERFACE(IAction, "os.kernel.action::IAction", b)
{
    b.implements<command::ICompositeCommand>();
}

// The empty body registers the interface without a parent.
RT_DEFINE_INTERFACE(IActionManager, "os.kernel.action::IActionManager", b) {}

RT_DEFINE_INTERFACE(IActionMetadata, "os.kernel.action::IActionMetadata", b)
{
    b.implements<data::IMetadata>();
}

} // namespace os::kernel::action
