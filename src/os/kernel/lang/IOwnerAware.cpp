/*
 * Defines the runtime description of IOwnerAware, which names no parent interface.
 */
#include "os/kernel/lang/IOwnerAware.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IOwnerAware, "os.kernel.lang::IOwnerAware", b) {}

} // namespace os::kernel::lang
