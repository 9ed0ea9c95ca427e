/*
 * Defines the runtime description of ICacheable, which names no parent interface.
 */
#include "os/kernel/lang/ICacheable.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(ICacheable, "os.kernel.lang::ICacheable", b) {}

} // namespace os::kernel::lang
