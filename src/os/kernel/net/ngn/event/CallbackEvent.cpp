/*
 * Registers an event about a video frame with the runtime, and supplies its copy and its text
 * form. The frame values have no fields of their own: the registered properties go through
 * accessors to named members of the event's data, which the constructor hands on to NgnEvent.
 */
#include "os/kernel/net/ngn/event/CallbackEvent.h"

#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::kernel::net::ngn::event {

RT_DEFINE_CLASS(CallbackEvent, "os.kernel.net.ngn.event::CallbackEvent", b)
{
    b.base<NgnEvent>()
        .dynamic()
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            // Arguments count by position: type, data, context, bubbles, cancelable. Missing data
            // or context becomes null and a missing flag false, matching the constructor's
            // defaults.
            return rt::makeEvent<CallbackEvent>(rt::textArgument(args, 0), rt::argumentOr(args, 1, rt::Value::null()),
                                                rt::argumentOr(args, 2, rt::Value::null()),
                                                rt::argumentOr(args, 3, false).toBoolean(),
                                                rt::argumentOr(args, 4, false).toBoolean());
        })
        .property("callbackType", &CallbackEvent::callbackType, &CallbackEvent::setCallbackType)
        .property("session", &CallbackEvent::session, &CallbackEvent::setSession)
        .property("size", &CallbackEvent::size, &CallbackEvent::setSize)
        .property("index", &CallbackEvent::index, &CallbackEvent::setIndex)
        .property("width", &CallbackEvent::width, &CallbackEvent::setWidth)
        .property("height", &CallbackEvent::height, &CallbackEvent::setHeight);
}

CallbackEvent::CallbackEvent(QString type, rt::Value data, rt::Value context, bool bubbles, bool cancelable)
    : NgnEvent(std::move(type), std::move(data), std::move(context), bubbles, cancelable)
{
}

CallbackEvent::~CallbackEvent() = default;

// The frame properties travel inside the data, so a further property kept there needs no change
// here.
rt::EventPtr CallbackEvent::clone() const
{
    return rt::makeEvent<CallbackEvent>(type(), data(), context(), bubbles(), cancelable());
}

QString CallbackEvent::toString() const
{
    return describe(QStringLiteral("CallbackEvent"));
}

} // namespace os::kernel::net::ngn::event
