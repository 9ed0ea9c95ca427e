/*
 * Registers PublicationEvent with the runtime and defines its construction, copying and text form.
 * Its one property, phrase, is kept in the data object and not in a field. Data without a phrase
 * therefore gives an empty text, and setting one on null data creates the object first.
 */
#include "os/kernel/net/ngn/event/PublicationEvent.h"

#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::kernel::net::ngn::event {

RT_DEFINE_CLASS(PublicationEvent, "os.kernel.net.ngn.event::PublicationEvent", b)
{
    b.base<NgnEvent>()
        .dynamic()
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            return rt::makeEvent<PublicationEvent>(
                rt::textArgument(args, 0), rt::argumentOr(args, 1, rt::Value::null()),
                rt::argumentOr(args, 2, rt::Value::null()), rt::argumentOr(args, 3, false).toBoolean(),
                rt::argumentOr(args, 4, false).toBoolean());
        })
        .property("phrase", &PublicationEvent::phrase, &PublicationEvent::setPhrase);
}

PublicationEvent::PublicationEvent(QString type, rt::Value data, rt::Value context, bool bubbles, bool cancelable)
    : NgnEvent(std::move(type), std::move(data), std::move(context), bubbles, cancelable)
{
}

PublicationEvent::~PublicationEvent() = default;

rt::EventPtr PublicationEvent::clone() const
{
    // The phrase needs no argument of its own, since it is part of data().
    return rt::makeEvent<PublicationEvent>(type(), data(), context(), bubbles(), cancelable());
}

QString PublicationEvent::toString() const
{
    return describe(QStringLiteral("PublicationEvent"));
}

} // namespace os::kernel::net::ngn::event
