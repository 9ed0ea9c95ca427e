// The class records of this folder's interfaces.
#include "os/kernel/event/IEventListener.h"

#include "rt/core/Class.h"

namespace os::kernel::event {

RT_DEFINE_INTERFACE(IEventListener, "os.kernel.event::IEventListener", b) {}

} // namespace os::kernel::event
