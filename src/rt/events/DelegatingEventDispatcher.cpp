/*
 * Passes event-source calls on to a stored dispatcher, so that a class with another base can still
 * send events. Of the public calls only addEventListener goes through dispatcher(), which fills an
 * empty slot; the others test m_dispatcher and answer at once when it is null.
 */
#include "rt/events/DelegatingEventDispatcher.h"

#include "rt/events/EventDispatcher.h"

namespace rt {

DelegatingEventDispatcher::DelegatingEventDispatcher(const Object* target, IEventDispatcherPtr dispatcher)
    : m_target(target), m_dispatcher(std::move(dispatcher))
{
}

DelegatingEventDispatcher::~DelegatingEventDispatcher() = default;

IEventDispatcherPtr DelegatingEventDispatcher::dispatcher()
{
    // Made here and not in the constructor, where a subclass's createDispatcher could not yet be
    // called. addEventListener uses the result unchecked, so an override must not return null.
    if (!m_dispatcher)
        m_dispatcher = createDispatcher();
    return m_dispatcher;
}

void DelegatingEventDispatcher::setDispatcher(IEventDispatcherPtr dispatcher)
{
    m_dispatcher = std::move(dispatcher);
}

IEventDispatcherPtr DelegatingEventDispatcher::createDispatcher()
{
    // With a target given, events name the outer object; a null target would make the inner
    // dispatcher name itself.
    return make<EventDispatcher>(m_target);
}

void DelegatingEventDispatcher::addEventListener(const QString& type, const Listener& listener, bool useCapture,
                                                 int priority, bool useWeakReference)
{
    dispatcher()->addEventListener(type, listener, useCapture, priority, useWeakReference);
}

void DelegatingEventDispatcher::removeEventListener(const QString& type, const Listener& listener, bool useCapture)
{
    if (m_dispatcher)
        m_dispatcher->removeEventListener(type, listener, useCapture);
}

bool DelegatingEventDispatcher::dispatchEvent(const EventPtr& event)
{
    return m_dispatcher ? m_dispatcher->dispatchEvent(event) : true;
}

bool DelegatingEventDispatcher::hasEventListener(const QString& type) const
{
    return m_dispatcher && m_dispatcher->hasEventListener(type);
}

bool DelegatingEventDispatcher::willTrigger(const QString& type) const
{
    return m_dispatcher && m_dispatcher->willTrigger(type);
}

} // namespace rt
