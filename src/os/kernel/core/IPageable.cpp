/*
 * Registers the paging interface under its runtime name, without parent interfaces.
 */
#include "os/kernel/core/IPageable.h"

namespace os::kernel::core {

RT_DEFINE_INTERFACE(IPageable, "os.kernel.core::IPageable", b) {}

} // namespace os::kernel::core
