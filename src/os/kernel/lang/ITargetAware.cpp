/*
 * Registers ITargetAware with the runtime under its qualified name, without parent interfaces.
 */
#include "os/kernel/lang/ITargetAware.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(ITargetAware, "os.kernel.lang::ITargetAware", b) {}

} // namespace os::kernel::lang
