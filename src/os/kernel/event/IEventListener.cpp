/*
 * Registers the listener interface's class record, with no properties described.
 */
#include "os/kernel/event/IEventListener.h"

namespace os::kernel::event {

RT_DEFINE_INTERFACE(IEventListener, "os.kernel.event::IEventListener", b) {}

} // namespace os::kernel::event
