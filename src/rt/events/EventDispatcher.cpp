#include "rt/events/EventDispatcher.h"

#include "rt/core/Class.h"

#include <algorithm>

namespace rt {

RT_DEFINE_CLASS(EventDispatcher, "rt.events::EventDispatcher", b)
{
    b.base<Object>().implements<IEventDispatcher>();
}

struct EventDispatcher::Registration {
    Listener listener;
    int priority;
    // Set on removal so that a dispatch still walking its snapshot skips it.
    bool removed = false;
};

EventDispatcher::EventDispatcher(const Object* target) : m_target(target)
{
    if (target)
        m_targetToken = target->lifeToken();
}

EventDispatcher::~EventDispatcher() = default;

Object* EventDispatcher::eventTarget() const
{
    if (!m_target)
        return const_cast<EventDispatcher*>(this);
    return m_targetToken.expired() ? nullptr : const_cast<Object*>(m_target);
}

EventDispatcher::ListenerList& EventDispatcher::writableList(const QString& type, bool capture)
{
    std::shared_ptr<ListenerList>& list = table(capture)[type];
    if (!list)
        list = std::make_shared<ListenerList>();
    else if (list.use_count() > 1)
        list = std::make_shared<ListenerList>(*list);
    return *list;
}

void EventDispatcher::erase(const QString& type, bool capture, const Registration* registration)
{
    ListenerTable& listeners = table(capture);
    const auto it = listeners.find(type);
    if (it == listeners.end())
        return;
    ListenerList& list = writableList(type, capture);
    std::erase_if(list, [registration](const auto& r) { return r.get() == registration; });
    if (list.empty())
        listeners.remove(type);
}

void EventDispatcher::addEventListener(const QString& type, const Listener& listener, bool useCapture, int priority,
                                       bool /*useWeakReference*/)
{
    if (!listener.isValid())
        return;
    const ListenerTable& listeners = table(useCapture);
    if (const auto it = listeners.constFind(type); it != listeners.cend()) {
        for (const auto& r : **it) {
            // A dead owner's registration may share the address of a new
            // object: it must not hide the new registration.
            if (r->listener == listener && r->listener.isAlive())
                return;
        }
    }
    ListenerList& list = writableList(type, useCapture);
    std::erase_if(list, [](const auto& r) {
        if (r->listener.isAlive())
            return false;
        r->removed = true;
        return true;
    });
    // After every registration of the same or a higher priority.
    const auto at =
        std::find_if(list.begin(), list.end(), [priority](const auto& r) { return r->priority < priority; });
    list.insert(at, std::make_shared<Registration>(Registration{listener, priority}));
}

void EventDispatcher::removeEventListener(const QString& type, const Listener& listener, bool useCapture)
{
    const ListenerTable& listeners = table(useCapture);
    const auto it = listeners.constFind(type);
    if (it == listeners.cend())
        return;
    for (const auto& r : **it) {
        if (r->listener == listener) {
            r->removed = true;
            erase(type, useCapture, r.get());
            return;
        }
    }
}

EventPtr EventDispatcher::prepareForDispatch(const EventPtr& event)
{
    return event && event->isDispatched() ? event->clone() : event;
}

bool EventDispatcher::dispatchEvent(const EventPtr& event)
{
    if (!event)
        throw TypeError(QStringLiteral("Parameter event must be non-null."), 2007);
    // A listener may drop the last reference to this dispatcher.
    const auto keepAlive = weak_from_this().lock();
    const EventPtr e = prepareForDispatch(event);
    e->beginDispatch(eventTarget());
    notifyListeners(e, EventPhase::AtTarget);
    e->endDispatch();
    return !e->isDefaultPrevented();
}

void EventDispatcher::notifyListeners(const EventPtr& event, EventPhase phase)
{
    if (event->isImmediatePropagationStopped())
        return;
    const bool capture = phase == EventPhase::Capturing;
    const auto it = table(capture).constFind(event->type());
    if (it == table(capture).cend())
        return;
    // The snapshot: registrations added from here on wait for a later dispatch.
    const std::shared_ptr<ListenerList> snapshot = *it;
    event->setCurrentTarget(eventTarget(), phase);
    for (const auto& r : *snapshot) {
        if (r->removed)
            continue;
        if (!r->listener.tryInvoke(event)) {
            r->removed = true;
            erase(event->type(), capture, r.get());
            continue;
        }
        if (event->isImmediatePropagationStopped())
            break;
    }
}

bool EventDispatcher::hasLiveListener(const ListenerTable& listeners, const QString& type) const
{
    const auto it = listeners.constFind(type);
    if (it == listeners.cend())
        return false;
    return std::any_of((*it)->begin(), (*it)->end(), [](const auto& r) { return r->listener.isAlive(); });
}

bool EventDispatcher::hasEventListener(const QString& type) const
{
    return hasLiveListener(m_bubbleListeners, type) || hasLiveListener(m_captureListeners, type);
}

bool EventDispatcher::willTrigger(const QString& type) const
{
    return hasEventListener(type);
}

} // namespace rt
