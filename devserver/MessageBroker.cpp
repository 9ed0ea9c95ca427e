/*
 * Answers an AMF request envelope body by body and joins the encoded answers into one AMF
 * envelope. Each request lives in a shared Envelope that remembers the next body and the output so
 * far, and proceed walks it until the bodies run out or a login begins. A login parks the envelope
 * in m_waiting while the pool checks the password; loginChecked then takes it out, answers that
 * body and calls proceed for the rest. The pool's task leaves the broker's tables alone, and its
 * result is posted back through m_home.
 */
#include "devserver/MessageBroker.h"

#include "devserver/ServiceException.h"
#include "rt/amf/AmfError.h"
#include "rt/amf/AmfPacket.h"
#include "rt/core/Array.h"
#include "rt/core/Error.h"
#include "rt/log/Log.h"
#include "rt/loop/Clock.h"
#include "rt/remoting/AcknowledgeMessageExt.h"
#include "rt/remoting/CommandMessage.h"
#include "rt/remoting/ErrorMessage.h"
#include "rt/remoting/RemotingClasses.h"
#include "rt/remoting/RemotingMessage.h"

#include <QUrl>
#include <QtEndian>

namespace devserver {

using rt::remoting::AbstractMessage;
using rt::remoting::AcknowledgeMessage;
using rt::remoting::AcknowledgeMessagePtr;
using rt::remoting::CommandMessage;
using rt::remoting::ErrorMessage;
using rt::remoting::RemotingMessage;

namespace {
const rt::Logger& logger()
{
    // Made on first use, so it does not depend on the order in which static objects of other files
    // are set up.
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("devserver"));
    return l;
}

AcknowledgeMessagePtr fault(const QString& code, const QString& text, const QString& detail = {})
{
    return ErrorMessage::create(code, text, detail);
}

// The envelope begins with its version, its header count and its body count.
constexpr qsizetype ENVELOPE_HEAD_BYTES = 6;

QByteArray envelopeHead(std::uint16_t version, qsizetype bodies)
{
    // The zero fill leaves the header count in bytes 2 and 3 at 0, since answers carry no envelope
    // headers. Version 3 with two bodies gives 00 03 00 00 00 02.
    QByteArray head(ENVELOPE_HEAD_BYTES, '\0');
    qToBigEndian<quint16>(version, head.data());
    qToBigEndian<quint16>(static_cast<quint16>(bodies), head.data() + 4);
    return head;
}

// One body as an envelope writes it: every body has reference tables of its
// own, so bodies written one by one join into the envelope of them all.
QByteArray encodeBody(std::uint16_t version, rt::AmfBody body)
{
    rt::AmfPacket packet;
    packet.version = version;
    packet.bodies.append(std::move(body));
    // The packet has no headers, so its head is exactly the six bytes cut off here; proceed puts
    // one head before all the bodies.
    return packet.encode().mid(ENVELOPE_HEAD_BYTES);
}

// A messaging client sends its message as the one argument of the body.
rt::Value messageOf(const rt::AmfBody& body)
{
    // Data that is no array, or an empty one, is passed on as it stands; answer faults it if it is
    // no message.
    const auto arguments = body.data.as<rt::Array>();
    return arguments && arguments->length() > 0 ? arguments->at(0) : body.data;
}

// Clients of messaging version 1 read the small forms of the messages.
bool announcesMessagingVersion1(const rt::AmfPacket& packet)
{
    // The first header of that name decides, and later ones are not looked at. Without one the
    // answers keep the full forms.
    for (const rt::AmfHeader& header : packet.headers)
        if (header.name == CommandMessage::MESSAGING_VERSION_HEADER)
            return header.data.toNumber() == 1;
    return false;
}
} // namespace

// One envelope being answered: its bodies in order, the answers so far.
struct MessageBroker::Envelope {
    rt::AmfPacket in;
    std::shared_ptr<Session> session;
    Answer answer;
    bool smallForms = false;
    // Index of the body being answered. It stays on a login while its check runs, which is how
    // loginChecked finds that body again.
    qsizetype next = 0;
    // Counts over the whole envelope and is not reset when the envelope resumes after a check.
    int logins = 0;
    QByteArray out;
    // Of the login being checked.
    QString user;
};

// The registry, the user table and the session store are held by reference and must outlive the
// broker.
MessageBroker::MessageBroker(DestinationRegistry& destinations, UserTable& users, SessionStore& sessions)
    : m_destinations(destinations),
      m_users(users),
      m_sessions(sessions),
      m_home(std::make_unique<QObject>()),
      m_hashing(std::make_unique<QThreadPool>())
{
    rt::remoting::registerRemotingClasses();
    m_hashing->setMaxThreadCount(HASHING_THREADS);
}

MessageBroker::~MessageBroker()
{
    // Checks not begun are dropped; those under way end before the results'
    // way home closes (a result posted to it goes with it).
    m_hashing->clear();
    m_hashing->waitForDone();
    m_hashing.reset();
    m_home.reset();
}

void MessageBroker::handle(const QByteArray& request, const std::shared_ptr<Session>& session, Answer answer)
{
    auto envelope = std::make_shared<Envelope>();
    // When the decoding throws, nothing has been parked yet and the callback is not called.
    envelope->in = rt::AmfPacket::decode(request);
    envelope->session = session;
    envelope->answer = std::move(answer);
    envelope->smallForms = announcesMessagingVersion1(envelope->in);
    proceed(envelope);
}

// Entered from handle at the first body and from loginChecked just past a login. An early return
// leaves the envelope to m_waiting, which keeps it alive.
void MessageBroker::proceed(const EnvelopePtr& envelope)
{
    Envelope& e = *envelope;
    // The flag belongs to the broker, and other envelopes may have been answered while this one
    // waited, so it is set again at each entry.
    m_smallForms = e.smallForms;
    while (e.next < e.in.bodies.size()) {
        const rt::AmfBody& body = e.in.bodies[e.next];
        const rt::Value message = messageOf(body);
        AcknowledgeMessagePtr reply;
        // A login is caught here rather than in answer because its reply is not ready on this
        // turn. A refused one gets its fault at once and the walk goes on.
        if (const auto command = message.as<CommandMessage>();
            command && command->operation == CommandMessage::LOGIN_OPERATION) {
            if (startLogin(envelope, *command))
                return;
            reply = fault(QStringLiteral("Server.Processing"), QStringLiteral("Too many logins at once."));
        } else {
            try {
                reply = answer(message, *e.session);
            } catch (...) {
                // Whatever a handler throws stays within its own body.
                logger().error(QStringLiteral("a request failed with an unknown exception"));
                reply = fault(QStringLiteral("Server.Processing"), QStringLiteral("The request failed."));
            }
        }
        e.out += encodeAnswer(e, body, message, reply);
        ++e.next;
    }
    // Each body adds exactly one answer, so the request's body count is also the answer's. A
    // request without bodies gets the bare head.
    const QByteArray answer = envelopeHead(e.in.version, e.in.bodies.size()) + e.out;
    // The callback is taken out of the envelope before it runs, so the envelope no longer holds it
    // or what it captured.
    std::exchange(e.answer, {})(answer);
}

// True means the envelope is parked and the caller must stop; false means nothing was started and
// the caller must answer the login itself.
bool MessageBroker::startLogin(const EnvelopePtr& envelope, const CommandMessage& message)
{
    // The fifth login of an envelope is refused, and so is one that comes while 32 envelopes wait.
    // Checks already running count as waiting until loginChecked takes them out.
    if (++envelope->logins > MAX_LOGINS_PER_ENVELOPE || m_waiting.size() >= MAX_PENDING_LOGINS) {
        logger().info(QStringLiteral("login refused: too many at once"));
        return false;
    }
    // "user:password", Base64 of the bytes in the charset the header names.
    const QByteArray raw = QByteArray::fromBase64(message.body.toString().toLatin1());
    // No charset header, or UTF-8 in any case, reads the bytes as UTF-8; every other charset name
    // reads them as Latin-1.
    const rt::Value charset = message.header(CommandMessage::CREDENTIALS_CHARSET_HEADER);
    const QString credentials =
        !charset.isPresentString() || charset.stringValue().compare(u"UTF-8", Qt::CaseInsensitive) == 0
            ? QString::fromUtf8(raw)
            : QString::fromLatin1(raw);
    // Only the first colon splits, so a password may hold colons: "ann:a:b" is user "ann" with
    // password "a:b". Without a colon the whole text is the name and the password is empty.
    const qsizetype colon = credentials.indexOf(QLatin1Char(':'));
    const QString name = colon < 0 ? credentials : credentials.left(colon);
    const QString password = colon < 0 ? QString() : credentials.mid(colon + 1);
    // Clients send the sign-in name percent-encoded; the table holds it plain.
    const QString decoded = QUrl::fromPercentEncoding(name.toUtf8());
    // The name as sent is the fallback when the table lacks the decoded one. An unknown name is
    // not refused here but goes through the check too.
    envelope->user = m_users.contains(decoded) ? decoded : name;

    // Ids only count up, so a result cannot meet the envelope of another check.
    const std::uint64_t id = ++m_lastCheck;
    m_waiting.insert(id, envelope);
    // The pool sees copies only: the entry, the password, the way home.
    m_hashing->start([check = m_users.checkOf(envelope->user), password, id, home = m_home.get(), this] {
        const bool passed = UserTable::passes(check, password);
        QMetaObject::invokeMethod(
            home, [this, id, passed] { loginChecked(id, passed); }, Qt::QueuedConnection);
    });
    return true;
}

void MessageBroker::loginChecked(std::uint64_t id, bool passed)
{
    // Taking the entry out also frees its place under MAX_PENDING_LOGINS.
    const EnvelopePtr envelope = m_waiting.take(id);
    if (!envelope)
        return;
    Envelope& e = *envelope;
    const rt::AmfBody& body = e.in.bodies[e.next];
    const rt::Value message = messageOf(body);
    m_smallForms = e.smallForms;
    if (passed)
        m_users.spend(e.user);
    e.out += encodeAnswer(e, body, message, loggedIn(passed, e.user, *e.session));
    ++e.next;
    // The following bodies run with the session as this login left it. Another login among them
    // parks the envelope again under a new id.
    proceed(envelope);
}

QByteArray MessageBroker::encodeAnswer(const Envelope& envelope, const rt::AmfBody& body, const rt::Value& message,
                                       AcknowledgeMessagePtr reply)
{
    try {
        return encodeBody(envelope.in.version, responseOf(body, message, reply, *envelope.session));
    } catch (const rt::Error& e) {
        // A result the writer refuses (too deep, externalizable without an
        // alias) fails its own body; the other bodies keep their answers.
        logger().info(QStringLiteral("unwritable result: {0}"), e.message());
        // The replacement holds only texts, nothing of the refused result, and passes through
        // responseOf again to get its own ids and timestamp.
        reply =
            fault(QStringLiteral("Server.Processing"), QStringLiteral("The result cannot be encoded."), e.message());
        return encodeBody(envelope.in.version, responseOf(body, message, reply, *envelope.session));
    }
}

rt::AmfBody MessageBroker::responseOf(const rt::AmfBody& body, const rt::Value& message,
                                      const AcknowledgeMessagePtr& reply, Session& session) const
{
    // The correlation id tells the client which message is answered. A body that held no message
    // leaves both fields as they were.
    if (const auto sent = message.as<AbstractMessage>()) {
        reply->correlationId = sent->messageId;
        reply->clientId = sent->clientId;
    }
    reply->messageId = AbstractMessage::createUID();
    reply->timestamp = rt::Clock::now();
    if (!session.clientId.isEmpty())
        reply->setHeader(AbstractMessage::CLIENT_ID_HEADER, session.clientId);
    // The type of the reply picks the client's callback: for the response URI "/1" an error goes
    // to "/1/onStatus", anything else to "/1/onResult".
    const bool failed = static_cast<bool>(std::dynamic_pointer_cast<ErrorMessage>(reply));
    return {body.responseURI + (failed ? QStringLiteral("/onStatus") : QStringLiteral("/onResult")),
            QStringLiteral("null"), rt::Value(reply)};
}

AcknowledgeMessagePtr MessageBroker::answer(const rt::Value& message, Session& session)
{
    if (const auto command = message.as<CommandMessage>())
        return this->command(*command, session);
    if (const auto remoting = message.as<RemotingMessage>())
        return call(*remoting, session);
    return fault(QStringLiteral("Server.Processing"), QStringLiteral("The request holds no message."));
}

AcknowledgeMessagePtr MessageBroker::command(const CommandMessage& message, Session& session)
{
    switch (message.operation) {
    case CommandMessage::CLIENT_PING_OPERATION: {
        const rt::Value id = message.header(AbstractMessage::CLIENT_ID_HEADER);
        // "nil" (or nothing) asks for an id; a known one is kept.
        if (!id.isPresentString() || id.stringValue() == CommandMessage::NULL_CLIENT_ID)
            session.clientId = AbstractMessage::createUID();
        else
            session.clientId = id.stringValue();
        return acknowledge(rt::Value::null());
    }
    case CommandMessage::LOGOUT_OPERATION:
        // Logged before the clear, which empties the name printed here.
        logger().info(QStringLiteral("logout of {0}"), session.principal);
        session.principal.clear();
        return acknowledge(QStringLiteral("success"));
    default:
        return fault(QStringLiteral("Server.Processing"),
                     QStringLiteral("Command operation %1 is not supported.").arg(message.operation));
    }
}

AcknowledgeMessagePtr MessageBroker::loggedIn(bool passed, const QString& user, Session& session)
{
    if (!passed) {
        logger().info(QStringLiteral("login refused"));
        // A failed login also signs out whoever was signed in on this session.
        session.principal.clear();
        return fault(ErrorMessage::CLIENT_AUTHENTICATION, QStringLiteral("Bad credentials"),
                     QStringLiteral("The user name or the password is wrong."));
    }
    // A fresh id at every login: an id planted on the client before it
    // signed in does not become a signed-in session.
    m_sessions.renew(session);
    session.principal = user;
    logger().info(QStringLiteral("login of {0}"), user);
    return acknowledge(QStringLiteral("success"));
}

AcknowledgeMessagePtr MessageBroker::call(const RemotingMessage& message, Session& session)
{
    const QString& destination = message.destination;
    if (!m_destinations.hasDestination(destination))
        return fault(QStringLiteral("Server.Processing"),
                     QStringLiteral("No destination with id '%1' is registered with any service.").arg(destination));
    // Tested before the method is looked up, so a caller who is not signed in gets the login fault
    // whether or not the method exists.
    if (m_destinations.isSecured(destination) && !session.authenticated())
        return fault(ErrorMessage::CLIENT_AUTHENTICATION,
                     QStringLiteral("Login required before authorization can proceed."));
    const auto handler = m_destinations.find(destination, message.operation);
    if (!handler)
        return fault(QStringLiteral("Server.ResourceUnavailable"),
                     QStringLiteral("Method '%1' not found.").arg(message.operation));
    const auto arguments = message.body.as<rt::Array>();
    const rt::ValueList args = arguments ? arguments->items() : rt::ValueList();
    // Recorded before the handler runs, so a call that then throws is recorded too, while calls
    // turned away above are not.
    m_destinations.record(destination, message.operation, args);
    // A ServiceException keeps its own code, text and detail; the other two kinds go out as
    // "Server.Processing" with their text. Anything else thrown passes up to the catch in proceed.
    try {
        return acknowledge((*handler)(args, session));
    } catch (const ServiceException& e) {
        return fault(e.faultCode(), e.faultString(), e.faultDetail());
    } catch (const rt::Error& e) {
        return fault(QStringLiteral("Server.Processing"), e.toString());
    } catch (const std::exception& e) {
        return fault(QStringLiteral("Server.Processing"), QString::fromUtf8(e.what()));
    }
}

AcknowledgeMessagePtr MessageBroker::acknowledge(const rt::Value& body) const
{
    // Relies on m_smallForms having been set for the current envelope. Faults are not made here,
    // so they do not take the small form.
    AcknowledgeMessagePtr ack =
        m_smallForms ? rt::make<rt::remoting::AcknowledgeMessageExt>() : rt::make<AcknowledgeMessage>();
    ack->body = body;
    return ack;
}

} // namespace devserver
