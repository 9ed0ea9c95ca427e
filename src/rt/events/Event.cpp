/*
 * Holds what an event says and where its dispatch stands, and guards its raw target pointers
 * against dead objects. A dispatcher calls beginDispatch, then setCurrentTarget if it has
 * listeners to call, then endDispatch; the target getters check a life token before they return a
 * pointer. During a dispatch that token may be borrowed from the dispatcher, and endDispatch takes
 * a copy.
 */
#include "rt/events/Event.h"

#include "rt/core/Class.h"

namespace rt {

RT_DEFINE_CLASS(Event, "rt.events::Event", b)
{
    b.base<Object>()
        .factory([](const ValueList& args) -> ObjectPtr {
            // Missing arguments read as a default Value and extra ones are ignored.
            const auto arg = [&args](std::size_t i) { return i < args.size() ? args[i] : Value(); };
            return make<Event>(arg(0).toString(), arg(1).toBoolean(), arg(2).toBoolean());
        })
        .property("type", &Event::type)
        .property("bubbles", &Event::bubbles)
        .property("cancelable", &Event::cancelable)
        .property("eventPhase", [](const Event& e) { return static_cast<int>(e.eventPhase()); })
        .property("target", &Event::target)
        .property("currentTarget", &Event::currentTarget);
}

namespace {
Object* aliveOrNull(Object* object, const std::weak_ptr<void>& token)
{
    return object && !token.expired() ? object : nullptr;
}

ObjectPtr shared(Object* object)
{
    // An object that no shared_ptr owns gives null here, though targetObject still returns it.
    return object ? object->weak_from_this().lock() : nullptr;
}
} // namespace

// find may give null while nobody listens to this type; interned() then looks again on a later
// call.
Event::Event(QString type, bool bubbles, bool cancelable)
    : m_type(std::move(type)), m_interned(EventType::find(m_type)), m_bubbles(bubbles), m_cancelable(cancelable)
{
}

ObjectPtr Event::target() const
{
    return shared(targetObject());
}

ObjectPtr Event::currentTarget() const
{
    return shared(currentTargetObject());
}

Object* Event::targetObject() const
{
    return aliveOrNull(m_state.target, m_state.lentTargetToken ? *m_state.lentTargetToken : m_state.targetToken);
}

Object* Event::currentTargetObject() const
{
    const DispatchState& s = m_state;
    // setCurrentTarget stores no separate token in this case, so the target's token must decide.
    if (s.currentTarget == s.target)
        return targetObject();
    return aliveOrNull(s.currentTarget, s.currentTargetToken);
}

// The dispatch state is left out, so the copy starts without target, phase or stop flags.
Event::Event(const CloneOf& from)
    : m_type(from.source.m_type),
      m_interned(from.source.m_interned),
      m_bubbles(from.source.m_bubbles),
      m_cancelable(from.source.m_cancelable)
{
}

EventPtr Event::clone() const
{
    return make<Event>(m_type, m_bubbles, m_cancelable);
}

QString Event::toString() const
{
    return formatToString(QStringLiteral("Event"), {QStringLiteral("type"), QStringLiteral("bubbles"),
                                                    QStringLiteral("cancelable"), QStringLiteral("eventPhase")});
}

QString Event::formatToString(const QString& className, const QStringList& fieldNames) const
{
    QString text = QLatin1Char('[') + className;
    for (const QString& name : fieldNames) {
        const Value value = readProperty(name);
        text += QLatin1Char(' ') + name + QLatin1Char('=');
        text += value.isString() ? QLatin1Char('"') + value.stringValue() + QLatin1Char('"') : value.toString();
    }
    return text + QLatin1Char(']');
}

void Event::beginDispatch(Object* target)
{
    // Stays true after endDispatch, which is how a dispatcher sees that the event has been sent
    // before.
    m_dispatched = true;
    m_state.inFlight = true;
    m_state.target = target;
    m_state.targetToken = target ? target->lifeToken() : std::weak_ptr<void>();
    // A loan left in place would be read instead of targetToken.
    m_state.lentTargetToken = nullptr;
}

void Event::beginDispatch(Object* target, const std::weak_ptr<void>& token)
{
    m_dispatched = true;
    m_state.inFlight = true;
    m_state.target = target;
    m_state.lentTargetToken = &token;
}

void Event::setCurrentTarget(Object* currentTarget, EventPhase phase)
{
    DispatchState& s = m_state;
    if (currentTarget != s.currentTarget) {
        s.currentTarget = currentTarget;
        // Compares with the target, so beginDispatch must have set it first. For the target itself
        // the token stays empty, which saves a copy.
        if (currentTarget && currentTarget != s.target)
            s.currentTargetToken = currentTarget->lifeToken();
        else
            s.currentTargetToken.reset();
    }
    s.phase = phase;
}

void Event::endDispatch()
{
    if (m_state.lentTargetToken) {
        // The event may be read after the dispatch, when the lender has gone.
        m_state.targetToken = *m_state.lentTargetToken;
        m_state.lentTargetToken = nullptr;
    }
    // The stop and prevented flags are kept, because the dispatcher reads isDefaultPrevented after
    // this call.
    m_state.phase = EventPhase::None;
    m_state.inFlight = false;
}

} // namespace rt
