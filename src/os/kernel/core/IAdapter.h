#pragma once

#include "os/kernel/lang/IOwnerAware.h"
#include "rt/events/IEventDispatcher.h"

namespace os::kernel::core {

// An adapter: an event source that knows its owner. The controller adapters
// and process adapters extend it.
class IAdapter : public virtual lang::IOwnerAware, public virtual rt::IEventDispatcher {
    RT_INTERFACE
};

} // namespace os::kernel::core
