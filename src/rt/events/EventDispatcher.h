#pragma once

#include "rt/events/IEventDispatcher.h"

#include <vector>

namespace rt {

// The plain event dispatcher. Its events name its target (an external object
// given at construction, held weakly, or the dispatcher itself).
//
// An event dispatched again (already carrying a target) travels as its
// clone(), so that whoever holds the first one still reads it as it was.
// There is one exception, which nobody can tell apart: an event under way
// that only the dispatch holds, handed to a dispatcher whose listeners of
// its type all forward it to another dispatcher's dispatchEvent, travels on
// itself and reads as before once that hop returns. A chain of forwarding
// dispatchers thus clones once, at the hop whose listeners use it. A listener added during a dispatch is first called
// by a later dispatch; one removed during a dispatch is not called again.
// Adding a registered listener again, with any priority, keeps the first
// registration. Member-function listeners never keep their owner alive (so
// useWeakReference changes nothing); a dead owner's registration is skipped
// and dropped.
class EventDispatcher : public Object, public virtual IEventDispatcher {
    RT_OBJECT
public:
    explicit EventDispatcher(const Object* target = nullptr);
    ~EventDispatcher() override;

    void addEventListener(const QString& type, const Listener& listener, bool useCapture = false, int priority = 0,
                          bool useWeakReference = false) override;
    void removeEventListener(const QString& type, const Listener& listener, bool useCapture = false) override;
    bool dispatchEvent(const EventPtr& event) override;
    bool hasEventListener(const QString& type) const override;
    bool willTrigger(const QString& type) const override;

    // The object events name as their target.
    Object* eventTarget() const;

    // Calls this dispatcher's listeners of one phase for an event whose target
    // is already set (the display list drives capture and bubble through it).
    void notifyListeners(const EventPtr& event, EventPhase phase);
    // Prepares an event for dispatch: its clone when it is already under way.
    static EventPtr prepareForDispatch(const EventPtr& event);

private:
    struct Registration;
    // Registrations of one type and phase, highest priority first. A dispatch
    // pins the list it walks; a change while it is pinned copies it (the
    // dispatch keeps walking the old one), so a dispatch allocates nothing.
    // The pin count is a plain integer: dispatch is single-threaded.
    struct ListenerList {
        std::vector<std::shared_ptr<Registration>> items;
        int pins = 0;
        // Set when a change replaced the list while pinned: the last pin frees it.
        std::shared_ptr<ListenerList> retired;
    };
    using ListenerListPtr = std::shared_ptr<ListenerList>;
    // Per interned type; a dispatcher listens to a handful of types, so a
    // scan of pointers beats hashing.
    struct TypeListeners {
        const EventType* type;
        ListenerListPtr list;
    };
    using ListenerTable = std::vector<TypeListeners>;
    class Pin;

    ListenerTable& table(bool capture) { return capture ? m_captureListeners : m_bubbleListeners; }
    const ListenerTable& table(bool capture) const { return capture ? m_captureListeners : m_bubbleListeners; }
    static ListenerList* find(const ListenerTable& listeners, const EventType* type);
    // The list of a type, ready to be changed (copied when a dispatch holds it).
    std::vector<std::shared_ptr<Registration>>& writableList(const EventType* type, bool capture);
    void erase(const EventType* type, bool capture, const Registration* registration);
    bool hasLiveListener(const ListenerTable& listeners, const EventType* type) const;
    bool dispatchAsIs(const EventPtr& event);
    // Targets the event at eventTarget(), lending it this dispatcher's token.
    void beginDispatch(Event& event);
    bool mayTravelInPlace(const EventPtr& event) const;

    const Object* m_target;
    std::weak_ptr<void> m_targetToken;
    // This dispatcher, resolved once a shared_ptr owns it: a dispatch keeps
    // it alive for its length.
    std::weak_ptr<Object> m_self;
    // The life token of this dispatcher, lent to the events it targets.
    std::weak_ptr<void> m_selfToken;
    ListenerTable m_bubbleListeners;
    ListenerTable m_captureListeners;
};

using EventDispatcherPtr = std::shared_ptr<EventDispatcher>;

} // namespace rt
