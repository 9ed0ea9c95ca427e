#pragma once

#include "rt/core/Object.h"
#include "rt/events/EventType.h"

#include <memory>
#include <utility>

namespace rt {

class Event;
using EventPtr = std::shared_ptr<Event>;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// The base event: a type, two flags, and the target and current target that
// the dispatcher sets. Targets are held weakly: an event kept for replay must
// not keep its source alive.
class Event : public Object {
    RT_OBJECT
public:
    // Event types the runtime itself raises.
    static inline const QString ACTIVATE = QStringLiteral("activate");
    static inline const QString CHANGE = QStringLiteral("change");
    static inline const QString CLOSE = QStringLiteral("close");
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString DEACTIVATE = QStringLiteral("deactivate");
    static inline const QString INIT = QStringLiteral("init");
    static inline const QString NETWORK_CHANGE = QStringLiteral("networkChange");
    static inline const QString NOTIFICATION = QStringLiteral("notification");
    static inline const QString OPEN = QStringLiteral("open");
    static inline const QString READY = QStringLiteral("ready");
    static inline const QString UNLOAD = QStringLiteral("unload");

    explicit Event(QString type, bool bubbles = false, bool cancelable = false);

    const QString& type() const { return m_type; }
    // The interned type, or null while nobody has listened to this type.
    const EventType* interned() const
    {
        if (!m_interned)
            m_interned = EventType::find(m_type);
        return m_interned;
    }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }
    EventPhase eventPhase() const { return m_state.phase; }

    // Null before the first dispatch (and when the target has died).
    ObjectPtr target() const;
    ObjectPtr currentTarget() const;
    Object* targetObject() const;
    Object* currentTargetObject() const;

    // A copy with the same type, flags and fields, not yet dispatched.
    // Subclasses override it so that forwarding keeps every field.
    virtual EventPtr clone() const;

    void stopPropagation() { m_state.stopped = true; }
    void stopImmediatePropagation() { m_state.stopped = m_state.stoppedImmediately = true; }
    bool isPropagationStopped() const { return m_state.stopped; }
    bool isImmediatePropagationStopped() const { return m_state.stoppedImmediately; }
    void preventDefault()
    {
        if (m_cancelable)
            m_state.defaultPrevented = true;
    }
    bool isDefaultPrevented() const { return m_state.defaultPrevented; }

    // [Event type="x" bubbles=false cancelable=false eventPhase=2]
    QString toString() const override;
    // "[ClassName type=... field=value ...]" for subclasses listing their fields.
    QString formatToString(const QString& className, const QStringList& fieldNames) const;

    // Dispatch bookkeeping, used by dispatchers. An event that has been
    // dispatched once keeps its target; dispatching it again sends a clone.
    bool isDispatched() const { return m_dispatched; }
    // Between beginDispatch and endDispatch.
    bool isInFlight() const { return m_state.inFlight; }
    void beginDispatch(Object* target);
    // As beginDispatch(target), reading the target's life from `token` (which
    // must outlive the dispatch, as a dispatcher's own member does) until
    // endDispatch takes a copy: a hop that travels in place copies nothing.
    void beginDispatch(Object* target, const std::weak_ptr<void>& token);
    void setCurrentTarget(Object* currentTarget, EventPhase phase);
    // Back to no phase; target and current target stay readable.
    void endDispatch();

    // Lets an event in flight travel on through one more dispatcher in place
    // of its clone: while the scope lasts the event is fresh (no target, no
    // flags), and when it ends the event reads again as the outer dispatch
    // left it. Only for a hop where nobody can keep the event or tell it
    // from a clone (see EventDispatcher::dispatchEvent).
    class NestedDispatch;

protected:
    // For clone(): the type (already interned) and the flags of `source`,
    // not dispatched; cheaper than the public constructor, which looks the
    // type up. Only events can make one, so a subclass may take it in a
    // public constructor (for make<>).
    struct CloneOf {
        const Event& source;
    };
    explicit Event(const CloneOf& from);

private:
    // What one dispatch sets on the event.
    struct DispatchState {
        bool inFlight = false;
        bool stopped = false;
        bool stoppedImmediately = false;
        bool defaultPrevented = false;
        EventPhase phase = EventPhase::None;
        Object* target = nullptr;
        std::weak_ptr<void> targetToken;
        // Read in place of targetToken while a dispatch lends it.
        const std::weak_ptr<void>* lentTargetToken = nullptr;
        Object* currentTarget = nullptr;
        // Empty while the current target is the target (its token tells).
        std::weak_ptr<void> currentTargetToken;
    };

    QString m_type;
    mutable const EventType* m_interned;
    bool m_bubbles;
    bool m_cancelable;
    bool m_dispatched = false;
    DispatchState m_state;
};

class Event::NestedDispatch {
public:
    explicit NestedDispatch(Event& event) : m_event(event), m_outer(std::exchange(event.m_state, {})) {}
    ~NestedDispatch() { m_event.m_state = std::move(m_outer); }
    NestedDispatch(const NestedDispatch&) = delete;
    NestedDispatch& operator=(const NestedDispatch&) = delete;

private:
    Event& m_event;
    DispatchState m_outer;
};

// Makes an event of type E in shared ownership.
template <class E = Event, class... Args>
std::shared_ptr<E> makeEvent(Args&&... args)
{
    return std::make_shared<E>(std::forward<Args>(args)...);
}

} // namespace rt
