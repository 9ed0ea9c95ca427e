/*
 * Keeps the locale chain in a shared instance created on first use, and dispatches a change event
 * when a different chain is set.
 */
#include "rt/system/ResourceManager.h"

#include "rt/core/Class.h"
#include "rt/events/Event.h"
#include "rt/core/Singletons.h"

namespace rt {

RT_DEFINE_CLASS(ResourceManager, "rt.system::ResourceManager", b)
{
    b.base<EventDispatcher>().noFactory().staticMethod(
        "getInstance", [](const ValueList&) { return Value(ResourceManager::getInstance()); });
}

ResourceManager::ResourceManager() : m_localeChain{QStringLiteral("en_US")} {}

std::shared_ptr<ResourceManager> ResourceManager::getInstance()
{
    static std::shared_ptr<ResourceManager> instance;
    if (!instance) {
        instance = make<ResourceManager>();
        // Dropping the instance on a reset makes the next getInstance() build one with the
        // starting chain and register again.
        Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

void ResourceManager::setLocaleChain(const QStringList& chain)
{
    // Order counts: the same names in another order are a change.
    if (chain == m_localeChain)
        return;
    m_localeChain = chain;
    if (willTrigger(Event::CHANGE))
        dispatchEvent(makeEvent<Event>(Event::CHANGE));
}

} // namespace rt
