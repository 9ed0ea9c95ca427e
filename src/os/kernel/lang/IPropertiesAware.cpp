/*
 * Defines the runtime description of IPropertiesAware, which names no parent interface.
 */
#include "os/kernel/lang/IPropertiesAware.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IPropertiesAware, "os.kernel.lang::IPropertiesAware", b) {}

} // namespace os::kernel::lang
