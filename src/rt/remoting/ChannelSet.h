#pragma once

#include "rt/events/EventDispatcher.h"
#include "rt/remoting/AmfChannel.h"
#include "rt/remoting/AsyncToken.h"

#include <vector>

namespace rt::remoting {

// The channels a set of remote objects talks over (the first one carries
// every message), and the login state of the session behind them: every
// remote object of one channel set shares one server session.
class ChannelSet : public EventDispatcher {
    RT_OBJECT
public:
    ChannelSet();
    static std::shared_ptr<ChannelSet> create();

    const std::vector<AmfChannelPtr>& channels() const { return m_channels; }
    void addChannel(const AmfChannelPtr& channel);
    // The channel that carries the messages (the first one added).
    AmfChannelPtr currentChannel() const;
    bool connected() const;
    // True after a login succeeded, false again after a logout, a failed
    // login or an answer that says the session is not signed in.
    bool authenticated() const { return m_authenticated; }

    // Signs in with the protocol's login command: the body is the Base64 of
    // the UTF-8 bytes of "username:password" (the charset travels in the
    // "DSCredentialsCharset" header). The token's responders hear a
    // ResultEvent or a FaultEvent. Credentials are never logged.
    AsyncTokenPtr login(const QString& username, const QString& password);
    // Signs out with the protocol's logout command.
    AsyncTokenPtr logout();
    // Forgets the signed-in state here and now, without a word to the server
    // (whose session the caller ends with logout()): after a sign-in the
    // client gives up on, nobody may read the set as signed in, even while
    // the server cannot be reached.
    void forgetSession() { m_authenticated = false; }

    // Sends on the current channel (a fault "Client.Error.MessageSend" when
    // the set has none); `requestTimeout` in seconds (0: the channel's).
    void send(const AbstractMessagePtr& message, AmfChannel::ReplyHandler onReply, int requestTimeout = 0);

    QString toString() const override;

private:
    AsyncTokenPtr sendCommand(int operation, Value body, bool signsIn);

    std::vector<AmfChannelPtr> m_channels;
    bool m_authenticated = false;
};

using ChannelSetPtr = std::shared_ptr<ChannelSet>;

} // namespace rt::remoting
