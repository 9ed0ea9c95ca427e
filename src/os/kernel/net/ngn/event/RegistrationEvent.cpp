/*
 * Registers RegistrationEvent with the runtime and defines its construction, copying and text
 * form. The properties registrationType and state are read from the data on each call, so they
 * follow later changes to it. The first is stored as the member "type", and the runtime property
 * bears the longer name to stay apart from the event's type.
 */
#include "os/kernel/net/ngn/event/RegistrationEvent.h"

#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::kernel::net::ngn::event {

RT_DEFINE_CLASS(RegistrationEvent, "os.kernel.net.ngn.event::RegistrationEvent", b)
{
    b.base<NgnEvent>()
        .dynamic()
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            return rt::makeEvent<RegistrationEvent>(
                rt::textArgument(args, 0), rt::argumentOr(args, 1, rt::Value::null()),
                rt::argumentOr(args, 2, rt::Value::null()), rt::argumentOr(args, 3, false).toBoolean(),
                rt::argumentOr(args, 4, false).toBoolean());
        })
        .property("registrationType", &RegistrationEvent::registrationType, &RegistrationEvent::setRegistrationType)
        .property("state", &RegistrationEvent::state, &RegistrationEvent::setState);
}

RegistrationEvent::RegistrationEvent(QString type, rt::Value data, rt::Value context, bool bubbles, bool cancelable)
    : NgnEvent(std::move(type), std::move(data), std::move(context), bubbles, cancelable)
{
}

RegistrationEvent::~RegistrationEvent() = default;

rt::EventPtr RegistrationEvent::clone() const
{
    // Both type() and the data's "type" member are carried over, each on its own.
    return rt::makeEvent<RegistrationEvent>(type(), data(), context(), bubbles(), cancelable());
}

QString RegistrationEvent::toString() const
{
    return describe(QStringLiteral("RegistrationEvent"));
}

} // namespace os::kernel::net::ngn::event
