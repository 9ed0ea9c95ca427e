/*
 * Gives the I/O error event its class record on top of ErrorEvent, its copying and its text form,
 * while all its state stays in the base.
 */
#include "rt/events/IOErrorEvent.h"

#include "rt/core/Class.h"

namespace rt {

RT_DEFINE_CLASS(IOErrorEvent, "rt.events::IOErrorEvent", b)
{
    b.base<ErrorEvent>();
}

IOErrorEvent::IOErrorEvent(QString type, bool bubbles, bool cancelable, QString text, int errorID)
    : ErrorEvent(std::move(type), bubbles, cancelable, std::move(text), errorID)
{
}

EventPtr IOErrorEvent::clone() const
{
    // Rebuilt from the five constructor arguments alone, so a target already set here is not
    // handed over.
    return make<IOErrorEvent>(type(), bubbles(), cancelable(), text(), errorID());
}

QString IOErrorEvent::toString() const
{
    return formatToString(QStringLiteral("IOErrorEvent"),
                          {QStringLiteral("type"), QStringLiteral("bubbles"), QStringLiteral("cancelable"),
                           QStringLiteral("eventPhase"), QStringLiteral("text"), QStringLiteral("errorID")});
}

} // namespace rt
