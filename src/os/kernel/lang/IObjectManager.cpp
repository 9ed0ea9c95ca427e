/*
 * Defines the runtime description of IObjectManager, which names no parent interface.
 */
#include "os/kernel/lang/IObjectManager.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IObjectManager, "os.kernel.lang::IObjectManager", b) {}

} // namespace os::kernel::lang
