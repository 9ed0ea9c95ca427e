/*
 * Registers IActionManager at runtime as an interface naming no parent.
 */
#include "os/kernel/action/IActionManager.h"

namespace os::kernel::action {

RT_DEFINE_INTERFACE(IActionManager, "os.kernel.action::IActionManager", b) {}

} // namespace os::kernel::action
