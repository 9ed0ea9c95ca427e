#pragma once

#include "rt/core/Object.h"
#include "rt/events/EventType.h"

#include <memory>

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
    EventPhase eventPhase() const { return m_phase; }

    // Null before the first dispatch (and when the target has died).
    ObjectPtr target() const;
    ObjectPtr currentTarget() const;
    Object* targetObject() const;
    Object* currentTargetObject() const;

    // A copy with the same type, flags and fields, not yet dispatched.
    // Subclasses override it so that forwarding keeps every field.
    virtual EventPtr clone() const;

    void stopPropagation() { m_stopped = true; }
    void stopImmediatePropagation() { m_stopped = m_stoppedImmediately = true; }
    bool isPropagationStopped() const { return m_stopped; }
    bool isImmediatePropagationStopped() const { return m_stoppedImmediately; }
    void preventDefault()
    {
        if (m_cancelable)
            m_defaultPrevented = true;
    }
    bool isDefaultPrevented() const { return m_defaultPrevented; }

    // [Event type="x" bubbles=false cancelable=false eventPhase=2]
    QString toString() const override;
    // "[ClassName type=... field=value ...]" for subclasses listing their fields.
    QString formatToString(const QString& className, const QStringList& fieldNames) const;

    // Dispatch bookkeeping, used by dispatchers. An event that has been
    // dispatched once keeps its target; dispatching it again sends a clone.
    bool isDispatched() const { return m_dispatched; }
    void beginDispatch(Object* target);
    void setCurrentTarget(Object* currentTarget, EventPhase phase);
    // Back to no phase; target and current target stay readable.
    void endDispatch();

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
    QString m_type;
    mutable const EventType* m_interned;
    bool m_bubbles;
    bool m_cancelable;
    bool m_dispatched = false;
    bool m_stopped = false;
    bool m_stoppedImmediately = false;
    bool m_defaultPrevented = false;
    EventPhase m_phase = EventPhase::None;
    Object* m_target = nullptr;
    std::weak_ptr<void> m_targetToken;
    Object* m_currentTarget = nullptr;
    // Empty while the current target is the target (its token tells).
    std::weak_ptr<void> m_currentTargetToken;
};

// Makes an event of type E in shared ownership.
template <class E = Event, class... Args>
std::shared_ptr<E> makeEvent(Args&&... args)
{
    return std::make_shared<E>(std::forward<Args>(args)...);
}

} // namespace rt
