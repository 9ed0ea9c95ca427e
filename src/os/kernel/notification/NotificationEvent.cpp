/*
 * Builds, copies and prints the event that carries a push message. The runtime's factory and
 * clone() both go through the one constructor, which hands its five values to DataEvent.
 */
#include "os/kernel/notification/NotificationEvent.h"

#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::kernel::notification {

RT_DEFINE_CLASS(NotificationEvent, "os.kernel.notification::NotificationEvent", b)
{
    b.base<event::DataEvent>().dynamic().factory([](const rt::ValueList& args) -> rt::ObjectPtr {
        // Arguments come in the constructor's order: type, data, context, bubbles, cancelable.
        // Missing data or context become null and missing flags false, the same defaults as in the
        // header, so the two have to be kept in step.
        return rt::makeEvent<NotificationEvent>(rt::textArgument(args, 0), rt::argumentOr(args, 1, rt::Value::null()),
                                                rt::argumentOr(args, 2, rt::Value::null()),
                                                rt::argumentOr(args, 3, false).toBoolean(),
                                                rt::argumentOr(args, 4, false).toBoolean());
    });
}

NotificationEvent::NotificationEvent(QString type, rt::Value data, rt::Value context, bool bubbles, bool cancelable)
    : event::DataEvent(std::move(type), std::move(data), std::move(context), bubbles, cancelable)
{
}

NotificationEvent::~NotificationEvent() = default;

rt::EventPtr NotificationEvent::clone() const
{
    // The copy is built from the five constructor values alone; a field added to this class would
    // have to be carried over here.
    return rt::makeEvent<NotificationEvent>(type(), data(), context(), bubbles(), cancelable());
}

QString NotificationEvent::toString() const
{
    // Lists the properties to print by name; the context is not among them.
    return formatToString(QStringLiteral("NotificationEvent"),
                          {QStringLiteral("type"), QStringLiteral("bubbles"), QStringLiteral("cancelable"),
                           QStringLiteral("eventPhase"), QStringLiteral("data")});
}

} // namespace os::kernel::notification
