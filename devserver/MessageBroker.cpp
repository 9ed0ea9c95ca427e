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
    return packet.encode().mid(ENVELOPE_HEAD_BYTES);
}

// Clients of messaging version 1 read the small forms of the messages.
bool announcesMessagingVersion1(const rt::AmfPacket& packet)
{
    for (const rt::AmfHeader& header : packet.headers)
        if (header.name == CommandMessage::MESSAGING_VERSION_HEADER)
            return header.data.toNumber() == 1;
    return false;
}
} // namespace

MessageBroker::MessageBroker(DestinationRegistry& destinations, UserTable& users, SessionStore& sessions)
    : m_destinations(destinations), m_users(users), m_sessions(sessions)
{
    rt::remoting::registerRemotingClasses();
}

QByteArray MessageBroker::handle(const QByteArray& request, Session& session)
{
    const rt::AmfPacket in = rt::AmfPacket::decode(request);
    m_smallForms = announcesMessagingVersion1(in);
    QByteArray bodies;
    for (const rt::AmfBody& body : in.bodies)
        bodies += answerBody(body, in.version, session);
    return envelopeHead(in.version, in.bodies.size()) + bodies;
}

QByteArray MessageBroker::answerBody(const rt::AmfBody& body, std::uint16_t version, Session& session)
{
    // A messaging client sends its message as the one argument of the body.
    const auto arguments = body.data.as<rt::Array>();
    const rt::Value message = arguments && arguments->length() > 0 ? arguments->at(0) : body.data;
    AcknowledgeMessagePtr reply;
    try {
        reply = answer(message, session);
    } catch (...) {
        // Whatever a handler throws stays within its own body.
        logger().error(QStringLiteral("a request failed with an unknown exception"));
        reply = fault(QStringLiteral("Server.Processing"), QStringLiteral("The request failed."));
    }
    try {
        return encodeBody(version, responseOf(body, message, reply, session));
    } catch (const rt::Error& e) {
        // A result the writer refuses (too deep, externalizable without an
        // alias) fails its own body; the other bodies keep their answers.
        logger().info(QStringLiteral("unwritable result: {0}"), e.message());
        reply =
            fault(QStringLiteral("Server.Processing"), QStringLiteral("The result cannot be encoded."), e.message());
        return encodeBody(version, responseOf(body, message, reply, session));
    }
}

rt::AmfBody MessageBroker::responseOf(const rt::AmfBody& body, const rt::Value& message,
                                      const AcknowledgeMessagePtr& reply, Session& session) const
{
    if (const auto sent = message.as<AbstractMessage>()) {
        reply->correlationId = sent->messageId;
        reply->clientId = sent->clientId;
    }
    reply->messageId = AbstractMessage::createUID();
    reply->timestamp = rt::Clock::now();
    if (!session.clientId.isEmpty())
        reply->setHeader(AbstractMessage::CLIENT_ID_HEADER, session.clientId);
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
    case CommandMessage::LOGIN_OPERATION:
        return login(message, session);
    case CommandMessage::LOGOUT_OPERATION:
        logger().info(QStringLiteral("logout of {0}"), session.principal);
        session.principal.clear();
        return acknowledge(QStringLiteral("success"));
    default:
        return fault(QStringLiteral("Server.Processing"),
                     QStringLiteral("Command operation %1 is not supported.").arg(message.operation));
    }
}

AcknowledgeMessagePtr MessageBroker::login(const CommandMessage& message, Session& session)
{
    // "user:password", Base64 of the bytes in the charset the header names.
    const QByteArray raw = QByteArray::fromBase64(message.body.toString().toLatin1());
    const rt::Value charset = message.header(CommandMessage::CREDENTIALS_CHARSET_HEADER);
    const QString credentials =
        !charset.isPresentString() || charset.stringValue().compare(u"UTF-8", Qt::CaseInsensitive) == 0
            ? QString::fromUtf8(raw)
            : QString::fromLatin1(raw);
    const qsizetype colon = credentials.indexOf(QLatin1Char(':'));
    const QString name = colon < 0 ? credentials : credentials.left(colon);
    const QString password = colon < 0 ? QString() : credentials.mid(colon + 1);
    // Clients send the sign-in name percent-encoded; the table holds it plain.
    const QString decoded = QUrl::fromPercentEncoding(name.toUtf8());
    const QString user = m_users.contains(decoded) ? decoded : name;
    if (!m_users.verify(user, password)) {
        logger().info(QStringLiteral("login refused"));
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
    if (m_destinations.isSecured(destination) && !session.authenticated())
        return fault(ErrorMessage::CLIENT_AUTHENTICATION,
                     QStringLiteral("Login required before authorization can proceed."));
    const auto handler = m_destinations.find(destination, message.operation);
    if (!handler)
        return fault(QStringLiteral("Server.ResourceUnavailable"),
                     QStringLiteral("Method '%1' not found.").arg(message.operation));
    const auto arguments = message.body.as<rt::Array>();
    const rt::ValueList args = arguments ? arguments->items() : rt::ValueList();
    m_destinations.record(destination, message.operation, args);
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
    AcknowledgeMessagePtr ack =
        m_smallForms ? rt::make<rt::remoting::AcknowledgeMessageExt>() : rt::make<AcknowledgeMessage>();
    ack->body = body;
    return ack;
}

} // namespace devserver
