/*
 * Registers the value resolving interface under its runtime name, without parents.
 */
#include "os/kernel/core/IResolver.h"

namespace os::kernel::core {

RT_DEFINE_INTERFACE(IResolver, "os.kernel.core::IResolver", b) {}

} // namespace os::kernel::core
