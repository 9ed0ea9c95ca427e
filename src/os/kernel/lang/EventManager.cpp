/*
 * Provides one shared event bus: getInstance() makes the manager on first use, and listening and
 * dispatching are forwarded to the dispatcher it owns.
 */
#include "os/kernel/lang/EventManager.h"

#include "rt/core/Class.h"
#include "rt/core/Singletons.h"

namespace os::kernel::lang {

RT_DEFINE_CLASS(EventManager, "os.kernel.lang::EventManager", b)
{
    b.base<rt::Object>().implements<IEventManager>().noFactory().staticMethod(
        "getInstance", [](const rt::ValueList&) { return rt::Value(EventManager::getInstance()); });
}

EventManager::EventManager() : m_bus(rt::make<rt::EventDispatcher>(this)) {}

std::shared_ptr<EventManager> EventManager::getInstance()
{
    static std::shared_ptr<EventManager> instance;
    if (!instance) {
        instance = rt::make<EventManager>();
        // Gives the singleton registry a callback that drops the instance. After it has run, the
        // next getInstance() makes a new manager with a new bus, so listeners added to the former
        // one are not on it.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

void EventManager::addEventListener(const QString& type, const rt::Listener& listener)
{
    m_bus->addEventListener(type, listener);
}

void EventManager::removeEventListener(const QString& type, const rt::Listener& listener)
{
    m_bus->removeEventListener(type, listener);
}

bool EventManager::dispatchEvent(const rt::EventPtr& event)
{
    return m_bus->dispatchEvent(event);
}

} // namespace os::kernel::lang
