#include "os/kernel/event/OnDemandEventDispatcher.h"

#include "rt/core/Class.h"
#include "rt/events/EventDispatcher.h"

namespace os::kernel::event {

RT_DEFINE_CLASS(OnDemandEventDispatcher, "os.kernel.event::OnDemandEventDispatcher", b)
{
    b.base<rt::Object>()
        .implements<rt::IEventDispatcher>()
        // Reading the property makes the dispatcher, as reading the getter does.
        .property(
            "dispatcher",
            [](const OnDemandEventDispatcher& o) { return const_cast<OnDemandEventDispatcher&>(o).dispatcher(); },
            &OnDemandEventDispatcher::setDispatcher);
}

OnDemandEventDispatcher::OnDemandEventDispatcher(rt::IEventDispatcherPtr dispatcher)
    : m_dispatcher(std::move(dispatcher))
{
}

OnDemandEventDispatcher::~OnDemandEventDispatcher() = default;

rt::IEventDispatcherPtr OnDemandEventDispatcher::dispatcher()
{
    if (!m_dispatcher)
        m_dispatcher = createDispatcher();
    return m_dispatcher;
}

void OnDemandEventDispatcher::setDispatcher(rt::IEventDispatcherPtr dispatcher)
{
    m_dispatcher = std::move(dispatcher);
}

rt::IEventDispatcherPtr OnDemandEventDispatcher::createDispatcher()
{
    return rt::make<rt::EventDispatcher>(this);
}

void OnDemandEventDispatcher::addEventListener(const QString& type, const rt::Listener& listener, bool useCapture,
                                               int priority, bool useWeakReference)
{
    dispatcher()->addEventListener(type, listener, useCapture, priority, useWeakReference);
}

void OnDemandEventDispatcher::removeEventListener(const QString& type, const rt::Listener& listener, bool useCapture)
{
    if (m_dispatcher)
        m_dispatcher->removeEventListener(type, listener, useCapture);
}

bool OnDemandEventDispatcher::dispatchEvent(const rt::EventPtr& event)
{
    return m_dispatcher ? m_dispatcher->dispatchEvent(event) : true;
}

bool OnDemandEventDispatcher::hasEventListener(const QString& type) const
{
    return m_dispatcher && m_dispatcher->hasEventListener(type);
}

bool OnDemandEventDispatcher::willTrigger(const QString& type) const
{
    return m_dispatcher && m_dispatcher->willTrigger(type);
}

} // namespace os::kernel::event
