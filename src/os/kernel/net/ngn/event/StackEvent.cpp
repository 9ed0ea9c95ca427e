/*
 * Registers StackEvent with the runtime and defines its construction, copying and text form. It
 * relies on NgnEvent for its storage and declares no typed properties, so the report is read from
 * the data as it stands.
 */
#include "os/kernel/net/ngn/event/StackEvent.h"

#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::kernel::net::ngn::event {

RT_DEFINE_CLASS(StackEvent, "os.kernel.net.ngn.event::StackEvent", b)
{
    b.base<NgnEvent>().dynamic().factory([](const rt::ValueList& args) -> rt::ObjectPtr {
        return rt::makeEvent<StackEvent>(rt::textArgument(args, 0), rt::argumentOr(args, 1, rt::Value::null()),
                                         rt::argumentOr(args, 2, rt::Value::null()),
                                         rt::argumentOr(args, 3, false).toBoolean(),
                                         rt::argumentOr(args, 4, false).toBoolean());
    });
}

StackEvent::StackEvent(QString type, rt::Value data, rt::Value context, bool bubbles, bool cancelable)
    : NgnEvent(std::move(type), std::move(data), std::move(context), bubbles, cancelable)
{
}

StackEvent::~StackEvent() = default;

rt::EventPtr StackEvent::clone() const
{
    // Repeats the constructor's argument order; bubbles and cancelable are both flags, so swapping
    // them would still compile.
    return rt::makeEvent<StackEvent>(type(), data(), context(), bubbles(), cancelable());
}

QString StackEvent::toString() const
{
    return describe(QStringLiteral("StackEvent"));
}

} // namespace os::kernel::net::ngn::event
