/*
 * Defines the runtime description of IInitializable, which names no parent interface.
 */
#include "os/kernel/lang/IInitializable.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IInitializable, "os.kernel.lang::IInitializable", b) {}

} // namespace os::kernel::lang
