/*
 * Sends messages as AMF packets over HTTP POST and hands each reply to the sender's handler.
 * send() posts at once on a connected channel; otherwise it queues the message and connect() sends
 * a ping, whose outcome in onPingAnswer() either posts the queue or fails it. post() starts one
 * loader per message, and onLoaded(), onFailed() and onTimeout() bring its result to answer().
 * Failures arrive as an ErrorMessage through the same handler as results. The done flag of a
 * request lets the first outcome win and makes later ones harmless.
 */
#include "rt/remoting/AmfChannel.h"

#include "rt/amf/AmfError.h"
#include "rt/amf/AmfPacket.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/net/HttpLoader.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/log/Log.h"
#include "rt/loop/Loop.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/remoting/ClientIdentity.h"
#include "rt/remoting/CommandMessage.h"
#include "rt/remoting/ErrorMessage.h"
#include "rt/remoting/RemotingClasses.h"
#include "rt/remoting/RemotingMessage.h"
#include "rt/remoting/SessionCookies.h"

namespace rt::remoting {

namespace {
const Logger& logger()
{
    static const Logger l = Log::getLogger(QStringLiteral("AmfChannel"));
    return l;
}

// Names what is sent without its content: a login's body holds credentials.
QString describe(const AbstractMessage& message)
{
    if (const auto* call = dynamic_cast<const RemotingMessage*>(&message))
        return call->destination + QLatin1Char('.') + call->operation;
    if (const auto* command = dynamic_cast<const CommandMessage*>(&message))
        return QStringLiteral("command %1").arg(command->operation);
    return message.getClass().name();
}
} // namespace

// The state of one message from send() or connect() until answer(), shared by the queue, the timer
// and the loader's listeners.
struct AmfChannel::Request {
    AbstractMessagePtr message;
    ReplyHandler onReply;
    // Marks the connect message: post() leaves its client id header alone, and its failures are
    // reported as a failed connection.
    bool ping = false;
    // Set once, in answer(); callbacks that come later see it and stop.
    bool done = false;
    // 0 when no timer is pending.
    Loop::Handle timer = 0;
    // Weak: the loader's listeners hold the request, and a loader is kept
    // while it loads; a strong hold back would make a cycle that outlives a
    // loader closed before it answers.
    std::weak_ptr<HttpLoader> loader;
    QString responseURI;
};

RT_DEFINE_CLASS(AmfChannel, "rt.remoting::AmfChannel", b)
{
    b.base<EventDispatcher>()
        .property("id", &AmfChannel::id)
        .property("uri", &AmfChannel::uri, &AmfChannel::setUri)
        .property("connected", &AmfChannel::connected)
        .property("connectTimeout", &AmfChannel::connectTimeout, &AmfChannel::setConnectTimeout)
        .property("requestTimeout", &AmfChannel::requestTimeout, &AmfChannel::setRequestTimeout);
}

AmfChannel::AmfChannel(QString id, QString uri) : m_id(std::move(id)), m_uri(std::move(uri))
{
    // The protocol's classes must be registered before the first packet is encoded or decoded,
    // since messages travel under their class aliases.
    registerRemotingClasses();
}

AmfChannel::~AmfChannel() = default;

std::shared_ptr<AmfChannel> AmfChannel::create(QString id, QString uri)
{
    return make<AmfChannel>(std::move(id), std::move(uri));
}

// A new address has not been pinged yet, so the connected state is dropped and the next send()
// connects first. Setting the same address again keeps the connection.
void AmfChannel::setUri(const QString& uri)
{
    if (uri == m_uri)
        return;
    m_uri = uri;
    disconnect();
}

// Clears the state alone: requests already posted run on and are still answered.
void AmfChannel::disconnect()
{
    m_connected = false;
}

QString AmfChannel::toString() const
{
    return QStringLiteral("[AmfChannel id=%1 uri=%2 connected=%3]")
        .arg(m_id, m_uri, m_connected ? QStringLiteral("true") : QStringLiteral("false"));
}

// A requestTimeout of 0 or less means the channel's own; if that is not positive either, the
// request has no timer and no timeout header. With 0 passed and a channel value of 30, the header
// says 30 and the timer runs 30000 ms.
void AmfChannel::send(const AbstractMessagePtr& message, ReplyHandler onReply, int requestTimeout)
{
    auto request = std::make_shared<Request>();
    request->message = message;
    request->onReply = std::move(onReply);
    if (message->messageId.isEmpty())
        message->messageId = AbstractMessage::createUID();
    const int seconds = requestTimeout > 0 ? requestTimeout : m_requestTimeout;
    if (seconds > 0) {
        message->setHeader(AbstractMessage::REQUEST_TIMEOUT_HEADER, Value(seconds));
        // The timer starts before the connection is made, so time spent in the queue counts too.
        // Widening before the multiplication keeps large second counts from overflowing int.
        request->timer = Loop::schedule(std::int64_t(seconds) * 1000,
                                        [channel = self<AmfChannel>(), request] { channel->onTimeout(request); });
    }
    if (m_connected) {
        post(request);
        return;
    }
    // Queued before connect(), so that the request is there whenever the ping is answered.
    m_waiting.push_back(request);
    connect();
}

// One ping serves all waiting messages: while it is under way, further calls return at once and
// their messages just join the queue.
void AmfChannel::connect()
{
    if (m_connecting)
        return;
    m_connecting = true;
    auto ping = make<CommandMessage>();
    ping->operation = CommandMessage::CLIENT_PING_OPERATION;
    ping->messageId = AbstractMessage::createUID();
    ping->setHeader(CommandMessage::MESSAGING_VERSION_HEADER, Value(MESSAGING_VERSION));
    const QString& clientId = ClientIdentity::getInstance()->id();
    // The ping carries the known client id or the placeholder for none; post() does not touch it,
    // as it skips an empty id and would leave the header out.
    ping->setHeader(AbstractMessage::CLIENT_ID_HEADER, clientId.isEmpty() ? CommandMessage::NULL_CLIENT_ID : clientId);

    auto request = std::make_shared<Request>();
    request->message = ping;
    request->ping = true;
    // Success, failure and timeout of the ping all pass through this handler, which is what clears
    // m_connecting again.
    request->onReply = [channel = self<AmfChannel>()](const AcknowledgeMessagePtr& reply) {
        channel->onPingAnswer(reply);
    };
    if (m_connectTimeout > 0)
        request->timer = Loop::schedule(std::int64_t(m_connectTimeout) * 1000,
                                        [channel = self<AmfChannel>(), request] { channel->onTimeout(request); });
    logger().debug(QStringLiteral("connecting to {0}"), m_uri);
    post(request);
}

// Ends the connection attempt and settles everything that waited for it.
void AmfChannel::onPingAnswer(const AcknowledgeMessagePtr& reply)
{
    m_connecting = false;
    std::deque<RequestPtr> waiting;
    // The queue is taken out before any handler runs: a handler may call send() again, which adds
    // to m_waiting and may start a new ping while this loop is still going.
    waiting.swap(m_waiting);
    if (const auto error = std::dynamic_pointer_cast<ErrorMessage>(reply)) {
        m_connected = false;
        logger().info(QStringLiteral("cannot connect to {0}: {1}"), m_uri, error->faultDetail);
        // Failures made by this channel keep their explanation in faultDetail, while an error sent
        // by the server is described by its faultString.
        const QString detail = error->faultCode == CONNECT_FAILED
                                   ? CONNECT_FAILED + QStringLiteral(" error ") + error->faultDetail
                                   : error->faultCode + QStringLiteral(" error ") + error->faultString;
        for (const RequestPtr& request : waiting)
            answer(request,
                   ErrorMessage::create(ErrorMessage::MESSAGE_SEND_FAILED, QStringLiteral("Send failed"), detail));
        return;
    }
    m_connected = true;
    for (const RequestPtr& request : waiting)
        if (!request->done)
            post(request);
}

void AmfChannel::post(const RequestPtr& request)
{
    AbstractMessage& message = *request->message;
    if (!request->ping) {
        // Looked up at posting time, not in send(), so that messages queued during the first ping
        // carry the id which that ping's answer brought.
        const QString& clientId = ClientIdentity::getInstance()->id();
        if (!clientId.isEmpty())
            message.setHeader(AbstractMessage::CLIENT_ID_HEADER, clientId);
    }
    if (!m_id.isEmpty())
        message.setHeader(AbstractMessage::ENDPOINT_HEADER, m_id);
    // The number makes the answer address unique within the channel: the first request gets "/1"
    // and its result comes back to "/1/onResult".
    request->responseURI = QLatin1Char('/') + QString::number(++m_lastResponse);

    AmfPacket packet;
    // The packet has a single body whose data is an array holding the message.
    packet.bodies.append({QStringLiteral("null"), request->responseURI, Value(Array::of({Value(request->message)}))});
    HttpRequest http;
    try {
        http.data = packet.encode();
    } catch (const Error& error) {
        // Answered on a later turn of the loop, so that the handler does not run while the sender
        // is still inside send(). A ping that cannot be encoded also reaches onPingAnswer() this
        // way.
        answerLater(request, ErrorMessage::create(ErrorMessage::MESSAGE_SEND_FAILED, QStringLiteral("Send failed"),
                                                  error.message()));
        return;
    }
    http.url = m_uri;
    http.method = HttpRequest::POST;
    http.contentType = CONTENT_TYPE;
    // The session's cookies are kept by SessionCookies: the header is set from it here, and
    // onLoaded() and onFailed() store what the response brings.
    http.useCookieStore = false;
    if (const QByteArray cookies = SessionCookies::getInstance()->cookieHeader(m_uri); !cookies.isEmpty())
        http.requestHeaders.append({QByteArrayLiteral("Cookie"), cookies});

    auto loader = HttpLoader::create();
    request->loader = loader;
    // The listeners belong to the loader, so a strong pointer in them would make the loader keep
    // itself alive.
    const std::weak_ptr<HttpLoader> weakLoader = loader;
    const auto channel = self<AmfChannel>();
    loader->addEventListener(Event::COMPLETE, Listener::function([channel, request, weakLoader](const EventPtr&) {
                                 if (auto l = weakLoader.lock())
                                     channel->onLoaded(request, l);
                             }));
    loader->addEventListener(IOErrorEvent::IO_ERROR,
                             Listener::function([channel, request, weakLoader](const EventPtr&) {
                                 if (auto l = weakLoader.lock())
                                     channel->onFailed(request, l, false);
                             }));
    loader->addEventListener(SecurityErrorEvent::SECURITY_ERROR,
                             Listener::function([channel, request, weakLoader](const EventPtr&) {
                                 if (auto l = weakLoader.lock())
                                     channel->onFailed(request, l, true);
                             }));
    logger().debug(QStringLiteral("{0} {1} to {2}"), request->responseURI, describe(message), m_uri);
    // Started last, once the listeners are attached and the request knows its loader.
    loader->load(http);
}

void AmfChannel::onLoaded(const RequestPtr& request, const std::shared_ptr<HttpLoader>& loader)
{
    // Cookies are stored before the done test, so a response to a request already answered still
    // updates the session.
    SessionCookies::getInstance()->store(m_uri, loader->responseCookies());
    if (request->done)
        return;
    AcknowledgeMessagePtr reply;
    try {
        reply = replyOf(request, loader->data());
    } catch (const Error& error) {
        fail(request, QStringLiteral("NetConnection.Call.BadVersion: %1").arg(error.message()));
        return;
    }
    // The packet was readable but had no body addressed to this request.
    if (!reply) {
        fail(request, QStringLiteral("NetConnection.Call.BadVersion: no answer to %1").arg(request->responseURI));
        return;
    }
    // The id is stored before the reply is handed on, because the handler may post at once: after
    // a ping, onPingAnswer() sends the waiting messages, and they need this id.
    if (const Value id = reply->header(AbstractMessage::CLIENT_ID_HEADER); id.isPresentString())
        ClientIdentity::getInstance()->setId(id.stringValue());
    answer(request, reply);
}

// Finds the first body addressed to the request: for "/3" that is "/3/onResult" or "/3/onStatus",
// and bodies for other addresses are passed over. Returns null when there is none; an undecodable
// packet throws, which onLoaded() catches.
AcknowledgeMessagePtr AmfChannel::replyOf(const RequestPtr& request, const QByteArray& bytes) const
{
    const AmfPacket packet = AmfPacket::decode(bytes);
    for (const AmfBody& body : packet.bodies) {
        if (body.targetURI == request->responseURI + QStringLiteral("/onResult")) {
            if (auto ack = body.data.as<AcknowledgeMessage>())
                return ack;
            // An answer outside the messaging protocol: its value is the result.
            auto ack = make<AcknowledgeMessage>();
            ack->body = body.data;
            return ack;
        }
        if (body.targetURI == request->responseURI + QStringLiteral("/onStatus")) {
            if (auto error = body.data.as<ErrorMessage>())
                return error;
            // A status that is no ErrorMessage is turned into one from its code, description and
            // details. Without a code text it counts as CALL_FAILED, and the whole status stays
            // available as rootCause.
            const Value& status = body.data;
            const Value code = status.get(QStringLiteral("code"));
            auto error = ErrorMessage::create(code.isPresentString() ? code.stringValue() : CALL_FAILED,
                                              status.get(QStringLiteral("description")).toString(),
                                              status.get(QStringLiteral("details")).toString());
            error->rootCause = status;
            return error;
        }
    }
    return nullptr;
}

void AmfChannel::onFailed(const RequestPtr& request, const std::shared_ptr<HttpLoader>& loader, bool security)
{
    SessionCookies::getInstance()->store(m_uri, loader->responseCookies());
    if (request->done)
        return;
    if (security) {
        fail(request, QStringLiteral("Security error accessing url"));
        return;
    }
    // A status above 0 means that the server did answer: 500 gives "HTTP: Status 500", no answer
    // gives "HTTP: Failed".
    const QString reason =
        loader->status() > 0 ? QStringLiteral("HTTP: Status %1").arg(loader->status()) : QStringLiteral("HTTP: Failed");
    fail(request, QStringLiteral("NetConnection.Call.Failed: ") + reason);
}

// Turns a transport failure into the error its sender sees. For a ping that is CONNECT_FAILED, and
// onPingAnswer() then fails the queue; for other messages the delivery is in doubt.
void AmfChannel::fail(const RequestPtr& request, const QString& cause)
{
    const QString where = QStringLiteral("%1: url: '%2'").arg(cause, m_uri);
    if (request->ping) {
        answer(request, ErrorMessage::create(CONNECT_FAILED, QStringLiteral("error"), where));
        return;
    }
    // The server may or may not have run the call; a new connection is made
    // for the next one.
    m_connected = false;
    logger().info(QStringLiteral("call to {0} failed: {1}"), m_uri, cause);
    answer(request,
           ErrorMessage::create(ErrorMessage::MESSAGE_DELIVERY_IN_DOUBT, QStringLiteral("Channel disconnected"),
                                CALL_FAILED + QStringLiteral(" error ") + where));
}

void AmfChannel::onTimeout(const RequestPtr& request)
{
    // The timer has fired, so its handle is spent and answer() must not cancel it.
    request->timer = 0;
    if (request->done)
        return;
    if (const auto loader = request->loader.lock())
        loader->close();
    // The request may have run out of time while still waiting for the ping; it must leave the
    // queue so that the ping's outcome does not deal with it again. For a request already posted
    // this finds nothing.
    std::erase(m_waiting, request);
    if (request->ping) {
        answer(request, ErrorMessage::create(CONNECT_FAILED, QStringLiteral("error"),
                                             QStringLiteral("Connect attempt timed out: url: '%1'").arg(m_uri)));
        return;
    }
    // Unlike fail(), a timeout leaves m_connected as it is, so the next message is posted without
    // a new ping.
    answer(request, ErrorMessage::create(ErrorMessage::REQUEST_TIMEOUT, QStringLiteral("Request timed out"),
                                         QStringLiteral("The request timeout for the sent message was reached without "
                                                        "receiving a response from the server.")));
}

// The one place where a handler is called. The request is marked done and its timer and loader are
// let go first, so the handler may send again or change the channel freely.
void AmfChannel::answer(const RequestPtr& request, const AcknowledgeMessagePtr& reply)
{
    if (request->done)
        return;
    request->done = true;
    Loop::cancel(request->timer);
    request->timer = 0;
    request->loader.reset();
    // Replies made by the channel itself have no correlation id yet; the message's own id lets the
    // receiver match them like a server's answer.
    if (reply->correlationId.isEmpty())
        reply->correlationId = request->message->messageId;
    // Moved out of the request, so that what the handler captured is released after this call even
    // if a listener still holds the request.
    const ReplyHandler handler = std::move(request->onReply);
    if (handler)
        handler(reply);
}

// The reply can still lose: if a timeout answers the request before the loop gets here, answer()
// finds it done and drops this one.
void AmfChannel::answerLater(const RequestPtr& request, const AcknowledgeMessagePtr& reply)
{
    Loop::callLater([channel = self<AmfChannel>(), request, reply] { channel->answer(request, reply); });
}

} // namespace rt::remoting
