/*
 * Sends messages over the first channel of the set and keeps the signed-in flag in step with the
 * answers. Login and logout both go through sendCommand(), which wraps a command in a token and
 * hands it to send(). Each answer passes first through the handler in send(), which watches for
 * authentication errors, and then through the one in sendCommand(), which settles the flag and
 * informs the token.
 */
#include "rt/remoting/ChannelSet.h"

#include "rt/core/Class.h"
#include "rt/log/Log.h"
#include "rt/loop/Loop.h"
#include "rt/remoting/CommandMessage.h"
#include "rt/remoting/ErrorMessage.h"
#include "rt/remoting/FaultEvent.h"
#include "rt/remoting/ResultEvent.h"

namespace rt::remoting {

namespace {
const Logger& logger()
{
    static const Logger l = Log::getLogger(QStringLiteral("ChannelSet"));
    return l;
}
} // namespace

RT_DEFINE_CLASS(ChannelSet, "rt.remoting::ChannelSet", b)
{
    b.base<EventDispatcher>()
        .property("connected", &ChannelSet::connected)
        .property("authenticated", &ChannelSet::authenticated)
        .property("currentChannel", &ChannelSet::currentChannel);
}

ChannelSet::ChannelSet() = default;

std::shared_ptr<ChannelSet> ChannelSet::create()
{
    return make<ChannelSet>();
}

void ChannelSet::addChannel(const AmfChannelPtr& channel)
{
    // Null and already added channels are ignored. Order matters, because the front channel is the
    // one that carries the messages.
    if (channel && std::find(m_channels.begin(), m_channels.end(), channel) == m_channels.end())
        m_channels.push_back(channel);
}

AmfChannelPtr ChannelSet::currentChannel() const
{
    return m_channels.empty() ? nullptr : m_channels.front();
}

bool ChannelSet::connected() const
{
    const AmfChannelPtr channel = currentChannel();
    return channel && channel->connected();
}

void ChannelSet::send(const AbstractMessagePtr& message, AmfChannel::ReplyHandler onReply, int requestTimeout)
{
    const AmfChannelPtr channel = currentChannel();
    if (!channel) {
        // The failure is reported on a later turn, so a caller of login() or logout() has its
        // token, and can add responders, before the fault arrives.
        Loop::callLater([onReply = std::move(onReply)] {
            onReply(ErrorMessage::create(ErrorMessage::MESSAGE_SEND_FAILED, QStringLiteral("Send failed"),
                                         QStringLiteral("The channel set has no channel.")));
        });
        return;
    }
    // The set owns the channel that takes this handler, so a strong pointer here would tie the two
    // together while the call is open. If the set is gone by then, the reply is still passed on.
    const std::weak_ptr<ChannelSet> weak = self<ChannelSet>();
    channel->send(
        message,
        [weak, onReply = std::move(onReply)](const AcknowledgeMessagePtr& reply) {
            // The server forgot or refused the session: no longer signed in.
            if (const auto error = std::dynamic_pointer_cast<ErrorMessage>(reply);
                error && error->faultCode == ErrorMessage::CLIENT_AUTHENTICATION)
                if (auto set = weak.lock())
                    set->m_authenticated = false;
            // Called after the flag is cleared, so the caller already sees the set as signed out.
            onReply(reply);
        },
        requestTimeout);
}

AsyncTokenPtr ChannelSet::login(const QString& username, const QString& password)
{
    // For "ann" and "pw" the text "ann:pw" becomes "YW5uOnB3". Base64 is plain ASCII, so reading
    // it back as Latin-1 loses nothing.
    const QByteArray credentials = (username + QLatin1Char(':') + password).toUtf8().toBase64();
    logger().debug(QStringLiteral("login"));
    return sendCommand(CommandMessage::LOGIN_OPERATION, Value(QString::fromLatin1(credentials)), true);
}

AsyncTokenPtr ChannelSet::logout()
{
    logger().debug(QStringLiteral("logout"));
    return sendCommand(CommandMessage::LOGOUT_OPERATION, Value::null(), false);
}

AsyncTokenPtr ChannelSet::sendCommand(int operation, Value body, bool signsIn)
{
    auto command = make<CommandMessage>();
    command->operation = operation;
    command->body = std::move(body);
    command->messageId = AbstractMessage::createUID();
    if (signsIn)
        command->setHeader(CommandMessage::CREDENTIALS_CHARSET_HEADER, QStringLiteral("UTF-8"));
    auto token = AsyncToken::create(command);
    // Held strongly, unlike in send(): the set must live until the command is answered, because
    // the handler writes its flag.
    const auto set = self<ChannelSet>();
    send(command, [set, token, signsIn](const AcknowledgeMessagePtr& reply) {
        if (const auto error = std::dynamic_pointer_cast<ErrorMessage>(reply)) {
            // A failed logout does not touch the flag here; send() has already cleared it if the
            // fault code was Client.Authentication.
            if (signsIn)
                set->m_authenticated = false;
            token->applyFault(
                make<FaultEvent>(FaultEvent::FAULT, false, true, Fault::fromMessage(*error), token, error));
            return;
        }
        // One assignment serves both commands: true after a login, false after a logout. It comes
        // before the token is told, so responders read the new state.
        set->m_authenticated = signsIn;
        token->applyResult(make<ResultEvent>(ResultEvent::RESULT, false, true, reply->body, token, reply));
    });
    return token;
}

QString ChannelSet::toString() const
{
    QStringList channels;
    for (const AmfChannelPtr& channel : m_channels)
        channels.append(channel->id() + QLatin1Char('@') + channel->uri());
    return QStringLiteral("[ChannelSet channels=%1 authenticated=%2]")
        .arg(channels.join(QLatin1Char(',')), m_authenticated ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace rt::remoting
