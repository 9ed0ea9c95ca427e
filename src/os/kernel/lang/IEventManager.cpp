/*
 * Defines the runtime description of IEventManager, without rt::IEventDispatcher as a parent.
 */
#include "os/kernel/lang/IEventManager.h"

#include "rt/core/Class.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IEventManager, "os.kernel.lang::IEventManager", b) {}

} // namespace os::kernel::lang
