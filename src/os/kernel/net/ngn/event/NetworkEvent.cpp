/*
 * Registers NetworkEvent with the runtime and defines its construction, copying and text form.
 * There are no typed properties, so a listener takes the details from the data. NgnEvent supplies
 * the storage and the list of fields shown by toString.
 */
#include "os/kernel/net/ngn/event/NetworkEvent.h"

#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::kernel::net::ngn::event {

RT_DEFINE_CLASS(NetworkEvent, "os.kernel.net.ngn.event::NetworkEvent", b)
{
    b.base<NgnEvent>().dynamic().factory([](const rt::ValueList& args) -> rt::ObjectPtr {
        // An event made from a type alone gets null data and context and neither bubbles nor is
        // cancelable.
        return rt::makeEvent<NetworkEvent>(rt::textArgument(args, 0), rt::argumentOr(args, 1, rt::Value::null()),
                                           rt::argumentOr(args, 2, rt::Value::null()),
                                           rt::argumentOr(args, 3, false).toBoolean(),
                                           rt::argumentOr(args, 4, false).toBoolean());
    });
}

NetworkEvent::NetworkEvent(QString type, rt::Value data, rt::Value context, bool bubbles, bool cancelable)
    : NgnEvent(std::move(type), std::move(data), std::move(context), bubbles, cancelable)
{
}

NetworkEvent::~NetworkEvent() = default;

rt::EventPtr NetworkEvent::clone() const
{
    return rt::makeEvent<NetworkEvent>(type(), data(), context(), bubbles(), cancelable());
}

QString NetworkEvent::toString() const
{
    return describe(QStringLiteral("NetworkEvent"));
}

} // namespace os::kernel::net::ngn::event
