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
    // Set on removal so that a dispatch still walking its list skips it.
    bool removed = false;
};

// Holds a list for one walk: changes made meanwhile go to a copy, and the
// last pin of a replaced list frees it.
class EventDispatcher::Pin {
public:
    explicit Pin(ListenerList& list) : m_list(list) { ++m_list.pins; }
    ~Pin()
    {
        if (--m_list.pins == 0 && m_list.retired) {
            const auto last = std::move(m_list.retired);
        }
    }
    Pin(const Pin&) = delete;
    Pin& operator=(const Pin&) = delete;

private:
    ListenerList& m_list;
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

EventDispatcher::ListenerList* EventDispatcher::find(const ListenerTable& listeners, const EventType* type)
{
    for (const TypeListeners& t : listeners)
        if (t.type == type)
            return t.list.get();
    return nullptr;
}

std::vector<std::shared_ptr<EventDispatcher::Registration>>& EventDispatcher::writableList(const EventType* type,
                                                                                           bool capture)
{
    ListenerTable& listeners = table(capture);
    auto it = std::find_if(listeners.begin(), listeners.end(), [type](const auto& t) { return t.type == type; });
    if (it == listeners.end()) {
        listeners.push_back({type, std::make_shared<ListenerList>()});
        return listeners.back().list->items;
    }
    if (it->list->pins > 0) {
        // A dispatch walks this list: it keeps it (and frees it when done).
        auto copy = std::make_shared<ListenerList>();
        copy->items = it->list->items;
        ListenerList& old = *it->list;
        old.retired = std::exchange(it->list, std::move(copy));
    }
    return it->list->items;
}

void EventDispatcher::erase(const EventType* type, bool capture, const Registration* registration)
{
    if (!find(table(capture), type))
        return;
    auto& list = writableList(type, capture);
    std::erase_if(list, [registration](const auto& r) { return r.get() == registration; });
    if (list.empty())
        std::erase_if(table(capture), [type](const auto& t) { return t.type == type; });
}

void EventDispatcher::addEventListener(const QString& type, const Listener& listener, bool useCapture, int priority,
                                       bool /*useWeakReference*/)
{
    if (!listener.isValid())
        return;
    const EventType* interned = EventType::intern(type);
    if (const ListenerList* existing = find(table(useCapture), interned)) {
        for (const auto& r : existing->items) {
            // A dead owner's registration may share the address of a new
            // object: it must not hide the new registration.
            if (r->listener == listener && r->listener.isAlive())
                return;
        }
    }
    auto& list = writableList(interned, useCapture);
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
    const EventType* interned = EventType::find(type);
    const ListenerList* list = interned ? find(table(useCapture), interned) : nullptr;
    if (!list)
        return;
    for (const auto& r : list->items) {
        if (r->listener == listener) {
            r->removed = true;
            erase(interned, useCapture, r.get());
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
    // A listener may drop the last reference to this dispatcher (unless the
    // listener call forwarding here holds it already).
    ObjectPtr keepAlive;
    if (Listener::ownerHeldByCall() != this) {
        if (m_self.expired())
            m_self = weak_from_this();
        keepAlive = m_self.lock();
    }
    if (!event->isDispatched())
        return dispatchAsIs(event);
    if (mayTravelInPlace(event)) {
        const Event::NestedDispatch nested(*event);
        beginDispatch(*event);
        notifyListeners(event, EventPhase::AtTarget);
        // The outer dispatch's state comes back: nothing of this one is kept.
        return !event->isDefaultPrevented();
    }
    return dispatchAsIs(event->clone());
}

void EventDispatcher::beginDispatch(Event& event)
{
    Object* target = eventTarget();
    if (!target) {
        event.beginDispatch(nullptr);
        return;
    }
    if (!m_target && m_selfToken.expired())
        m_selfToken = lifeToken();
    event.beginDispatch(target, m_target ? m_targetToken : m_selfToken);
}

bool EventDispatcher::dispatchAsIs(const EventPtr& event)
{
    beginDispatch(*event);
    notifyListeners(event, EventPhase::AtTarget);
    event->endDispatch();
    return !event->isDefaultPrevented();
}

bool EventDispatcher::mayTravelInPlace(const EventPtr& event) const
{
    // Under way, and held by nobody but the dispatch that hands it here (a
    // caller or listener holding it may read it afterwards). This
    // dispatcher's own listeners of its type must only hand it on: any
    // other may keep it, and then has to have an object of its own.
    if (!event->isInFlight() || event.use_count() != 1)
        return false;
    const EventType* type = event->interned();
    const ListenerList* list = type ? find(m_bubbleListeners, type) : nullptr;
    return !list || std::all_of(list->items.begin(), list->items.end(),
                                [](const auto& r) { return r->removed || r->listener.forwards(); });
}

void EventDispatcher::notifyListeners(const EventPtr& event, EventPhase phase)
{
    if (event->isImmediatePropagationStopped())
        return;
    const EventType* type = event->interned();
    const bool capture = phase == EventPhase::Capturing;
    ListenerList* list = type ? find(table(capture), type) : nullptr;
    if (!list)
        return;
    // Registrations added from here on wait for a later dispatch.
    const Pin pin(*list);
    event->setCurrentTarget(eventTarget(), phase);
    for (const auto& r : list->items) {
        if (r->removed)
            continue;
        if (!r->listener.tryInvoke(event)) {
            r->removed = true;
            erase(type, capture, r.get());
            continue;
        }
        if (event->isImmediatePropagationStopped())
            break;
    }
}

bool EventDispatcher::hasLiveListener(const ListenerTable& listeners, const EventType* type) const
{
    const ListenerList* list = type ? find(listeners, type) : nullptr;
    return list &&
           std::any_of(list->items.begin(), list->items.end(), [](const auto& r) { return r->listener.isAlive(); });
}

bool EventDispatcher::hasEventListener(const QString& type) const
{
    const EventType* interned = EventType::find(type);
    return hasLiveListener(m_bubbleListeners, interned) || hasLiveListener(m_captureListeners, interned);
}

bool EventDispatcher::willTrigger(const QString& type) const
{
    return hasEventListener(type);
}

} // namespace rt
