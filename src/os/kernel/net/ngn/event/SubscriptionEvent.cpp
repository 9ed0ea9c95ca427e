/*
 * Registers SubscriptionEvent with the runtime and defines its construction, copying and text
 * form. Its three properties, phrase, contentType and content, are views of the data object. The
 * first two are plain text, while content is written as Base64 text and decoded again when read.
 */
#include "os/kernel/net/ngn/event/SubscriptionEvent.h"

#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::kernel::net::ngn::event {

RT_DEFINE_CLASS(SubscriptionEvent, "os.kernel.net.ngn.event::SubscriptionEvent", b)
{
    b.base<NgnEvent>()
        .dynamic()
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            // Content is not decoded here, so bad Base64 shows up as a warning when content is
            // read, not when the event is made.
            return rt::makeEvent<SubscriptionEvent>(
                rt::textArgument(args, 0), rt::argumentOr(args, 1, rt::Value::null()),
                rt::argumentOr(args, 2, rt::Value::null()), rt::argumentOr(args, 3, false).toBoolean(),
                rt::argumentOr(args, 4, false).toBoolean());
        })
        .property("phrase", &SubscriptionEvent::phrase, &SubscriptionEvent::setPhrase)
        .property("contentType", &SubscriptionEvent::contentType, &SubscriptionEvent::setContentType)
        .property("content", &SubscriptionEvent::content, &SubscriptionEvent::setContent);
}

SubscriptionEvent::SubscriptionEvent(QString type, rt::Value data, rt::Value context, bool bubbles, bool cancelable)
    : NgnEvent(std::move(type), std::move(data), std::move(context), bubbles, cancelable)
{
}

SubscriptionEvent::~SubscriptionEvent() = default;

rt::EventPtr SubscriptionEvent::clone() const
{
    return rt::makeEvent<SubscriptionEvent>(type(), data(), context(), bubbles(), cancelable());
}

QString SubscriptionEvent::toString() const
{
    return describe(QStringLiteral("SubscriptionEvent"));
}

} // namespace os::kernel::net::ngn::event
