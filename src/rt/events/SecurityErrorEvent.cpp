/*
 * A security refusal carries no data beyond ErrorEvent: text and error number live in the base.
 * This class adds its class record, a copy of its own type and its printed form.
 */
#include "rt/events/SecurityErrorEvent.h"

#include "rt/core/Class.h"

namespace rt {

RT_DEFINE_CLASS(SecurityErrorEvent, "rt.events::SecurityErrorEvent", b)
{
    b.base<ErrorEvent>();
}

SecurityErrorEvent::SecurityErrorEvent(QString type, bool bubbles, bool cancelable, QString text, int errorID)
    : ErrorEvent(std::move(type), bubbles, cancelable, std::move(text), errorID)
{
}

EventPtr SecurityErrorEvent::clone() const
{
    // Rebuilt from the five constructor arguments, so the current event phase is not handed to the
    // copy.
    return make<SecurityErrorEvent>(type(), bubbles(), cancelable(), text(), errorID());
}

QString SecurityErrorEvent::toString() const
{
    return formatToString(QStringLiteral("SecurityErrorEvent"),
                          {QStringLiteral("type"), QStringLiteral("bubbles"), QStringLiteral("cancelable"),
                           QStringLiteral("eventPhase"), QStringLiteral("text"), QStringLiteral("errorID")});
}

} // namespace rt
