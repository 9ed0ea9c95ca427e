/*
 * Defines the runtime description of IProfileAware, which names no parent interface.
 */
#include "os/kernel/lang/IProfileAware.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IProfileAware, "os.kernel.lang::IProfileAware", b) {}

} // namespace os::kernel::lang
