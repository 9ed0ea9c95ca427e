/*
 * Makes the call event known to the runtime, both for creating it from an argument list and for
 * reaching its values by property name. Those values live in the data held by NgnEvent, so
 * construction and copying pass on the same five things and treat no call detail separately.
 */
#include "os/kernel/net/ngn/event/InviteEvent.h"

#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::kernel::net::ngn::event {

RT_DEFINE_CLASS(InviteEvent, "os.kernel.net.ngn.event::InviteEvent", b)
{
    b.base<NgnEvent>()
        .dynamic()
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            // The flags go through toBoolean, so a caller may pass values of other types. The
            // defaults repeat those of the constructor and have to change together with them.
            return rt::makeEvent<InviteEvent>(rt::textArgument(args, 0), rt::argumentOr(args, 1, rt::Value::null()),
                                              rt::argumentOr(args, 2, rt::Value::null()),
                                              rt::argumentOr(args, 3, false).toBoolean(),
                                              rt::argumentOr(args, 4, false).toBoolean());
        })
        .property("inviteType", &InviteEvent::inviteType, &InviteEvent::setInviteType)
        .property("session", &InviteEvent::session, &InviteEvent::setSession)
        .property("remoteDisplayName", &InviteEvent::remoteDisplayName, &InviteEvent::setRemoteDisplayName)
        .property("remoteUri", &InviteEvent::remoteUri, &InviteEvent::setRemoteUri)
        .property("fromUri", &InviteEvent::fromUri, &InviteEvent::setFromUri)
        .property("toUri", &InviteEvent::toUri, &InviteEvent::setToUri);
}

InviteEvent::InviteEvent(QString type, rt::Value data, rt::Value context, bool bubbles, bool cancelable)
    : NgnEvent(std::move(type), std::move(data), std::move(context), bubbles, cancelable)
{
}

InviteEvent::~InviteEvent() = default;

// Building an InviteEvent here keeps the concrete type when the copy is made through a base
// pointer; a subclass needs its own override for the same reason.
rt::EventPtr InviteEvent::clone() const
{
    return rt::makeEvent<InviteEvent>(type(), data(), context(), bubbles(), cancelable());
}

QString InviteEvent::toString() const
{
    return describe(QStringLiteral("InviteEvent"));
}

} // namespace os::kernel::net::ngn::event
