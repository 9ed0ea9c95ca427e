/*
 * Registers NativeEvent with the runtime and defines its construction, copying and text form. Both
 * properties work on the data object through NgnEvent's helpers, so nothing has to be unpacked
 * when the event is built. The nativeType property is stored under the member name "type", apart
 * from the event's own type.
 */
#include "os/kernel/net/ngn/event/NativeEvent.h"

#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::kernel::net::ngn::event {

RT_DEFINE_CLASS(NativeEvent, "os.kernel.net.ngn.event::NativeEvent", b)
{
    b.base<NgnEvent>()
        .dynamic()
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            return rt::makeEvent<NativeEvent>(rt::textArgument(args, 0), rt::argumentOr(args, 1, rt::Value::null()),
                                              rt::argumentOr(args, 2, rt::Value::null()),
                                              rt::argumentOr(args, 3, false).toBoolean(),
                                              rt::argumentOr(args, 4, false).toBoolean());
        })
        .property("nativeType", &NativeEvent::nativeType, &NativeEvent::setNativeType)
        .property("session", &NativeEvent::session, &NativeEvent::setSession);
}

NativeEvent::NativeEvent(QString type, rt::Value data, rt::Value context, bool bubbles, bool cancelable)
    : NgnEvent(std::move(type), std::move(data), std::move(context), bubbles, cancelable)
{
}

NativeEvent::~NativeEvent() = default;

rt::EventPtr NativeEvent::clone() const
{
    // The type() passed here is the event's own; the nativeType travels inside data().
    return rt::makeEvent<NativeEvent>(type(), data(), context(), bubbles(), cancelable());
}

QString NativeEvent::toString() const
{
    // nativeType and session appear in the text only as part of data.
    return describe(QStringLiteral("NativeEvent"));
}

} // namespace os::kernel::net::ngn::event
