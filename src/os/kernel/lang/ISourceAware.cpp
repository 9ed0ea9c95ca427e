/*
 * Defines the runtime description of ISourceAware, which names no parent interface.
 */
#include "os/kernel/lang/ISourceAware.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(ISourceAware, "os.kernel.lang::ISourceAware", b) {}

} // namespace os::kernel::lang
