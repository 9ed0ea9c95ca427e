#pragma once

#include "os/kernel/lang/IEventManager.h"
#include "rt/events/EventDispatcher.h"

namespace os::kernel::lang {

// The process-wide global event bus, on which event commands run. Events
// dispatched on it name the bus as their target.
class EventManager : public rt::Object, public IEventManager {
    RT_OBJECT
public:
    EventManager();
    static std::shared_ptr<EventManager> getInstance();

    void addEventListener(const QString& type, const rt::Listener& listener) override;
    void removeEventListener(const QString& type, const rt::Listener& listener) override;
    bool dispatchEvent(const rt::EventPtr& event) override;

private:
    rt::EventDispatcherPtr m_bus;
};

} // namespace os::kernel::lang
