#pragma once

#include "rt/core/Object.h"
#include "rt/events/Listener.h"

#include <memory>

namespace os::kernel::lang {

// The global event bus: an event dispatched on it reaches every listener
// registered on it for the event's type.
class IEventManager {
    RT_INTERFACE
public:
    virtual ~IEventManager() = default;

    virtual void addEventListener(const QString& type, const rt::Listener& listener) = 0;
    virtual void removeEventListener(const QString& type, const rt::Listener& listener) = 0;
    virtual bool dispatchEvent(const rt::EventPtr& event) = 0;
};

using IEventManagerPtr = std::shared_ptr<IEventManager>;

} // namespace os::kernel::lang
