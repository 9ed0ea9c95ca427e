/*
 * Implements a bare signal event on the runtime's Event, adding no data or context. Its class
 * record is not marked dynamic, unlike those of the DataEvent family.
 */
#include "os/kernel/event/TimeoutEvent.h"

#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::kernel::event {

RT_DEFINE_CLASS(TimeoutEvent, "os.kernel.event::TimeoutEvent", b)
{
    b.base<rt::Event>().factory([](const rt::ValueList& args) -> rt::ObjectPtr {
        // Only three positions are read: type, bubbles, cancelable.
        return rt::makeEvent<TimeoutEvent>(rt::textArgument(args, 0), rt::argumentOr(args, 1).toBoolean(),
                                           rt::argumentOr(args, 2).toBoolean());
    });
}

TimeoutEvent::TimeoutEvent(QString type, bool bubbles, bool cancelable)
    : rt::Event(std::move(type), bubbles, cancelable)
{
}

TimeoutEvent::~TimeoutEvent() = default;

rt::EventPtr TimeoutEvent::clone() const
{
    // Builds a TimeoutEvent again, so a forwarded copy keeps its class along with its type and
    // flags.
    return rt::makeEvent<TimeoutEvent>(type(), bubbles(), cancelable());
}

QString TimeoutEvent::toString() const
{
    return formatToString(QStringLiteral("TimeoutEvent"), {QStringLiteral("type"), QStringLiteral("bubbles"),
                                                           QStringLiteral("cancelable"), QStringLiteral("eventPhase")});
}

} // namespace os::kernel::event
