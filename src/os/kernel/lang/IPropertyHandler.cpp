/*
 * Defines the runtime description of IPropertyHandler, which is not itself an IProxy.
 */
#include "os/kernel/lang/IPropertyHandler.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IPropertyHandler, "os.kernel.lang::IPropertyHandler", b) {}

} // namespace os::kernel::lang
