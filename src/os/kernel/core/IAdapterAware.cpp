/*
 * Gives the adapter holder interface its runtime type name; no parents declared.
 */
#include "os/kernel/core/IAdapterAware.h"

namespace os::kernel::core {

RT_DEFINE_INTERFACE(IAdapterAware, "os.kernel.core::IAdapterAware", b) {}

} // namespace os::kernel::core
