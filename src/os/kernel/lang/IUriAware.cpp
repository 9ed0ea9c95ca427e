/*
 * Registers IUriAware with the runtime under its qualified name, without parent interfaces.
 */
#include "os/kernel/lang/IUriAware.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IUriAware, "os.kernel.lang::IUriAware", b) {}

} // namespace os::kernel::lang
