/*
 * Gives peer messages a class of their own on top of DataEvent, with the same constructor
 * arguments and no added state. Only the class record, the clone and the text differ from the
 * base.
 */
#include "os/kernel/event/PeerEvent.h"

#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::kernel::event {

RT_DEFINE_CLASS(PeerEvent, "os.kernel.event::PeerEvent", b)
{
    b.base<DataEvent>().dynamic().factory([](const rt::ValueList& args) -> rt::ObjectPtr {
        // Positions match the constructor: type, data, context, bubbles, cancelable; missing flags
        // are false.
        return rt::makeEvent<PeerEvent>(rt::textArgument(args, 0), rt::argumentOr(args, 1, rt::Value::null()),
                                        rt::argumentOr(args, 2, rt::Value::null()),
                                        rt::argumentOr(args, 3, false).toBoolean(),
                                        rt::argumentOr(args, 4, false).toBoolean());
    });
}

PeerEvent::PeerEvent(QString type, rt::Value data, rt::Value context, bool bubbles, bool cancelable)
    : DataEvent(std::move(type), std::move(data), std::move(context), bubbles, cancelable)
{
}

rt::EventPtr PeerEvent::clone() const
{
    // Needed although no field is added: the inherited clone would build a plain DataEvent, and
    // the copy would no longer be a PeerEvent.
    return rt::makeEvent<PeerEvent>(type(), data(), context(), bubbles(), cancelable());
}

QString PeerEvent::toString() const
{
    return formatToString(QStringLiteral("PeerEvent"),
                          {QStringLiteral("type"), QStringLiteral("bubbles"), QStringLiteral("cancelable"),
                           QStringLiteral("eventPhase"), QStringLiteral("data"), QStringLiteral("context")});
}

} // namespace os::kernel::event
