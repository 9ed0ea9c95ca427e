/*
 * Defines the runtime description of INameAware, which names no parent interface.
 */
#include "os/kernel/lang/INameAware.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(INameAware, "os.kernel.lang::INameAware", b) {}

} // namespace os::kernel::lang
