/*
 * Registers ITypeManager with the runtime under its qualified name.
 */
#include "os/kernel/lang/ITypeManager.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(ITypeManager, "os.kernel.lang::ITypeManager", b) {}

} // namespace os::kernel::lang
