/*
 * Defines the runtime description of IContextAware, which names no parent interface.
 */
#include "os/kernel/lang/IContextAware.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IContextAware, "os.kernel.lang::IContextAware", b) {}

} // namespace os::kernel::lang
