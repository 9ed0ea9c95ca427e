/*
 * Registers NativeContactEvent with the runtime and defines its construction, copying and text
 * form. It adds a type of event but no typed properties, so what was reported is read from the
 * data itself. Storage and formatting are left to NgnEvent.
 */
#include "os/kernel/net/ngn/event/NativeContactEvent.h"

#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::kernel::net::ngn::event {

RT_DEFINE_CLASS(NativeContactEvent, "os.kernel.net.ngn.event::NativeContactEvent", b)
{
    b.base<NgnEvent>().dynamic().factory([](const rt::ValueList& args) -> rt::ObjectPtr {
        // Arguments go by position: type, data, context, bubbles, cancelable.
        return rt::makeEvent<NativeContactEvent>(rt::textArgument(args, 0), rt::argumentOr(args, 1, rt::Value::null()),
                                                 rt::argumentOr(args, 2, rt::Value::null()),
                                                 rt::argumentOr(args, 3, false).toBoolean(),
                                                 rt::argumentOr(args, 4, false).toBoolean());
    });
}

NativeContactEvent::NativeContactEvent(QString type, rt::Value data, rt::Value context, bool bubbles, bool cancelable)
    : NgnEvent(std::move(type), std::move(data), std::move(context), bubbles, cancelable)
{
}

NativeContactEvent::~NativeContactEvent() = default;

rt::EventPtr NativeContactEvent::clone() const
{
    // Names this class so that the copy keeps its type when reached through a base pointer.
    return rt::makeEvent<NativeContactEvent>(type(), data(), context(), bubbles(), cancelable());
}

QString NativeContactEvent::toString() const
{
    return describe(QStringLiteral("NativeContactEvent"));
}

} // namespace os::kernel::net::ngn::event
