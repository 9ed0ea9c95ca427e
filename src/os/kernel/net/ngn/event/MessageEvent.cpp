/*
 * Registers MessageEvent with the runtime and defines how it is built, copied and shown as text.
 * The class declares no fields: contentType and content are views of the data object, reached
 * through NgnEvent's member helpers. A property added to the header must also be listed in the
 * class definition for the runtime to find it by name.
 */
#include "os/kernel/net/ngn/event/MessageEvent.h"

#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::kernel::net::ngn::event {

RT_DEFINE_CLASS(MessageEvent, "os.kernel.net.ngn.event::MessageEvent", b)
{
    b.base<NgnEvent>()
        .dynamic()
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            // The fallbacks must agree with the constructor's defaults: null data, null context
            // and both flags false.
            return rt::makeEvent<MessageEvent>(rt::textArgument(args, 0), rt::argumentOr(args, 1, rt::Value::null()),
                                               rt::argumentOr(args, 2, rt::Value::null()),
                                               rt::argumentOr(args, 3, false).toBoolean(),
                                               rt::argumentOr(args, 4, false).toBoolean());
        })
        .property("contentType", &MessageEvent::contentType, &MessageEvent::setContentType)
        .property("content", &MessageEvent::content, &MessageEvent::setContent);
}

MessageEvent::MessageEvent(QString type, rt::Value data, rt::Value context, bool bubbles, bool cancelable)
    : NgnEvent(std::move(type), std::move(data), std::move(context), bubbles, cancelable)
{
}

MessageEvent::~MessageEvent() = default;

rt::EventPtr MessageEvent::clone() const
{
    // Handing over data carries contentType and content along, as both live there.
    return rt::makeEvent<MessageEvent>(type(), data(), context(), bubbles(), cancelable());
}

QString MessageEvent::toString() const
{
    return describe(QStringLiteral("MessageEvent"));
}

} // namespace os::kernel::net::ngn::event
