/*
 * Registers IActionMetadata at runtime as an interface that extends IMetadata.
 */
#include "os/kernel/action/IActionMetadata.h"

namespace os::kernel::action {

RT_DEFINE_INTERFACE(IActionMetadata, "os.kernel.action::IActionMetadata", b)
{
    b.implements<data::IMetadata>();
}

} // namespace os::kernel::action
