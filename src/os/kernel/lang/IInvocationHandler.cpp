/*
 * Defines the runtime description of IInvocationHandler, which is not itself an IProxy.
 */
#include "os/kernel/lang/IInvocationHandler.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IInvocationHandler, "os.kernel.lang::IInvocationHandler", b) {}

} // namespace os::kernel::lang
