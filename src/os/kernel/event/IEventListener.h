#pragma once

#include "rt/core/Object.h"
#include "rt/events/Event.h"

#include <memory>

namespace os::kernel::event {

// Anything that handles an event with one operation. Every command is one,
// and an event command is registered on the global event bus by its handle.
class IEventListener {
    RT_INTERFACE
public:
    virtual ~IEventListener() = default;

    virtual rt::Value handle(const rt::EventPtr& event) = 0;
};

using IEventListenerPtr = std::shared_ptr<IEventListener>;

} // namespace os::kernel::event
