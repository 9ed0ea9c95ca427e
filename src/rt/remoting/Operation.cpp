/*
 * Turns a call by name into a RemotingMessage, sends it over the remote object's channel set and
 * returns a token at once. When the answer comes, the token's responders hear it first, then the
 * listeners of the operation or, if it has none for that event type, the remote object. Without a
 * channel set the same path runs with an error made here.
 */
#include "rt/remoting/Operation.h"

#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/loop/Loop.h"
#include "rt/remoting/ErrorMessage.h"
#include "rt/remoting/FaultEvent.h"
#include "rt/remoting/RemoteObject.h"
#include "rt/remoting/RemotingMessage.h"
#include "rt/remoting/ResultEvent.h"

namespace rt::remoting {

RT_DEFINE_CLASS(Operation, "rt.remoting::Operation", b)
{
    b.base<EventDispatcher>()
        .property("name", &Operation::name)
        .property("lastResult", &Operation::lastResult)
        .method("send", [](Operation& o, const ValueList& args) { return Value(o.send(args)); });
}

Operation::Operation(const std::shared_ptr<RemoteObject>& service, QString name)
    : m_service(service), m_name(std::move(name))
{
}

AsyncTokenPtr Operation::send()
{
    return send(m_arguments);
}

AsyncTokenPtr Operation::send(const ValueList& arguments)
{
    // The operation holds its remote object weakly. If that is gone, the destination stays empty
    // and the call ends in the "Send failed" fault below.
    const auto service = m_service.lock();
    auto message = make<RemotingMessage>();
    message->destination = service ? service->destination() : QString();
    message->operation = m_name;
    message->body = Value(Array::create(arguments));
    message->messageId = AbstractMessage::createUID();
    auto token = AsyncToken::create(message);

    const auto operation = self<Operation>();
    // The call holds its operation and remote object until it is answered.
    const auto onReply = [operation, service, token](const AcknowledgeMessagePtr& reply) {
        if (const auto error = std::dynamic_pointer_cast<ErrorMessage>(reply)) {
            auto event = make<FaultEvent>(FaultEvent::FAULT, false, true, Fault::fromMessage(*error), token, error);
            token->applyFault(event);
            operation->dispatchRpcEvent(event);
            return;
        }
        // Stored before anyone is told, so responders and listeners that read lastResult see this
        // answer and not the previous one. A fault leaves the old value in place.
        operation->m_lastResult = reply->body;
        auto event = make<ResultEvent>(ResultEvent::RESULT, false, true, reply->body, token, reply);
        token->applyResult(event);
        operation->dispatchRpcEvent(event);
    };
    const ChannelSetPtr channelSet = service ? service->channelSet() : nullptr;
    if (!channelSet) {
        const QString detail =
            QStringLiteral("No endpoint or channel set is set for destination '%1'.").arg(message->destination);
        // Deferred so that the caller can add responders to the returned token before the fault
        // reaches it.
        Loop::callLater([onReply, detail] {
            onReply(ErrorMessage::create(ErrorMessage::MESSAGE_SEND_FAILED, QStringLiteral("Send failed"), detail));
        });
        return token;
    }
    channelSet->send(message, onReply, service->requestTimeout());
    return token;
}

void Operation::dispatchRpcEvent(const EventPtr& event)
{
    // The responders have already had the same event, so one that prevented its default stops it
    // here.
    if (event->isDefaultPrevented())
        return;
    // The event goes to one place only: a listener on the operation for this type keeps it from
    // the remote object.
    if (hasEventListener(event->type())) {
        dispatchEvent(event);
        return;
    }
    if (const auto service = m_service.lock())
        service->dispatchEvent(event);
}

} // namespace rt::remoting
