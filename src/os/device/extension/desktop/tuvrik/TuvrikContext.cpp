/*
 * Reuses the whole control context and changes only the context type handed to its protected
 * constructor.
 */
#include "os/device/extension/desktop/tuvrik/TuvrikContext.h"

#include "rt/core/Class.h"

namespace os::device::extension::desktop::tuvrik {

RT_DEFINE_CLASS(TuvrikContext, "os.device.extension.desktop.tuvrik::TuvrikContext", b)
{
    b.base<control::ControlContext>();
}

TuvrikContext::TuvrikContext() : ControlContext(TUVRIK) {}

} // namespace os::device::extension::desktop::tuvrik
