/*
 * Defines the runtime description of IClassLoader, which has no parent interface.
 */
#include "os/kernel/lang/IClassLoader.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IClassLoader, "os.kernel.lang::IClassLoader", b) {}

} // namespace os::kernel::lang
