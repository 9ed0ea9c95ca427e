#pragma once

#include "os/kernel/lang/IHostAware.h"
#include "rt/events/IEventDispatcher.h"

namespace os::kernel::core {

// An editor: an event source that knows the object hosting it.
class IEditor : public virtual lang::IHostAware, public virtual rt::IEventDispatcher {
    RT_INTERFACE
};

} // namespace os::kernel::core
