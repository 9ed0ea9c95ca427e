/*
 * Defines the runtime description of ICallback, a root interface without parents.
 */
#include "os/kernel/lang/ICallback.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(ICallback, "os.kernel.lang::ICallback", b) {}

} // namespace os::kernel::lang
