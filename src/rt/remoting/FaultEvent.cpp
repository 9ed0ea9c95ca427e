/*
 * Carries a failed call's fault, token and error message as one event. The token's responders get
 * it first, and Operation then dispatches the same event to listeners unless its default was
 * prevented.
 */
#include "rt/remoting/FaultEvent.h"

#include "rt/core/Class.h"
#include "rt/remoting/AsyncToken.h"

namespace rt::remoting {

RT_DEFINE_CLASS(FaultEvent, "rt.remoting::FaultEvent", b)
{
    b.base<Event>()
        .property("fault", &FaultEvent::fault)
        .property("token", &FaultEvent::token)
        .property("message", &FaultEvent::message);
}

FaultEvent::FaultEvent(QString type, bool bubbles, bool cancelable, FaultPtr fault, std::shared_ptr<AsyncToken> token,
                       AbstractMessagePtr message)
    : Event(std::move(type), bubbles, cancelable),
      m_fault(std::move(fault)),
      m_token(std::move(token)),
      m_message(std::move(message))
{
}

// The copy shares the fault, token and message with this event; only the event object itself is
// new.
EventPtr FaultEvent::clone() const
{
    return make<FaultEvent>(type(), bubbles(), cancelable(), m_fault, m_token, m_message);
}

QString FaultEvent::toString() const
{
    // A missing fault or message prints as "null", so an event built with the default arguments
    // can be printed too. The phase is a number and needs its own arg() call, since the call
    // before it takes only strings.
    return QStringLiteral("[FaultEvent fault=%1 messageId=%2 type=\"%3\" bubbles=%4 cancelable=%5 eventPhase=%6]")
        .arg(m_fault ? m_fault->toString() : QStringLiteral("null"),
             m_message ? m_message->messageId : QStringLiteral("null"), type(),
             bubbles() ? QStringLiteral("true") : QStringLiteral("false"),
             cancelable() ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(static_cast<int>(eventPhase()));
}

} // namespace rt::remoting
