/*
 * Defines the runtime description of IHostAware, which names no parent interface.
 */
#include "os/kernel/lang/IHostAware.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IHostAware, "os.kernel.lang::IHostAware", b) {}

} // namespace os::kernel::lang
