/*
 * Defines the runtime description of IDeferrable, which names no parent interface.
 */
#include "os/kernel/lang/IDeferrable.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IDeferrable, "os.kernel.lang::IDeferrable", b) {}

} // namespace os::kernel::lang
