/*
 * Defines the runtime description of IModeAware, which names no parent interface.
 */
#include "os/kernel/lang/IModeAware.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IModeAware, "os.kernel.lang::IModeAware", b) {}

} // namespace os::kernel::lang
