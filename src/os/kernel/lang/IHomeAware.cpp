/*
 * Defines the runtime description of IHomeAware, which names no parent interface.
 */
#include "os/kernel/lang/IHomeAware.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IHomeAware, "os.kernel.lang::IHomeAware", b) {}

} // namespace os::kernel::lang
