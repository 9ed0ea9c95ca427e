/*
 * Registers the item processing interface under its runtime name, without parents.
 */
#include "os/kernel/core/IProcessor.h"

namespace os::kernel::core {

RT_DEFINE_INTERFACE(IProcessor, "os.kernel.core::IProcessor", b) {}

} // namespace os::kernel::core
