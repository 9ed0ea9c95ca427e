#pragma once

#include "rt/core/Object.h"
#include "rt/events/Listener.h"

namespace rt {

// The event-dispatcher contract of the runtime.
class IEventDispatcher {
    RT_INTERFACE
public:
    virtual ~IEventDispatcher() = default;

    // Priorities run highest first, registration order within a priority; one
    // registration per (listener, type, phase): adding it again changes nothing.
    virtual void addEventListener(const QString& type, const Listener& listener, bool useCapture = false,
                                  int priority = 0, bool useWeakReference = false) = 0;
    virtual void removeEventListener(const QString& type, const Listener& listener, bool useCapture = false) = 0;
    // False when a cancelable event had its default prevented.
    virtual bool dispatchEvent(const EventPtr& event) = 0;
    virtual bool hasEventListener(const QString& type) const = 0;
    virtual bool willTrigger(const QString& type) const = 0;
};

using IEventDispatcherPtr = std::shared_ptr<IEventDispatcher>;

} // namespace rt
