/*
 * Registers ITemplateAware with the runtime under its qualified name, without parent interfaces.
 */
#include "os/kernel/lang/ITemplateAware.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(ITemplateAware, "os.kernel.lang::ITemplateAware", b) {}

} // namespace os::kernel::lang
