#pragma once

#include "rt/remoting/AsyncMessage.h"

namespace rt::remoting {

// A message to the messaging system itself rather than to a destination:
// the channel's ping on connect, login and logout.
class CommandMessage : public AsyncMessage {
    RT_OBJECT
public:
    static constexpr int SUBSCRIBE_OPERATION = 0;
    static constexpr int UNSUBSCRIBE_OPERATION = 1;
    static constexpr int POLL_OPERATION = 2;
    static constexpr int CLIENT_SYNC_OPERATION = 4;
    static constexpr int CLIENT_PING_OPERATION = 5;
    static constexpr int CLUSTER_REQUEST_OPERATION = 7;
    static constexpr int LOGIN_OPERATION = 8;
    static constexpr int LOGOUT_OPERATION = 9;
    static constexpr int SUBSCRIPTION_INVALIDATE_OPERATION = 10;
    static constexpr int MULTI_SUBSCRIBE_OPERATION = 11;
    static constexpr int DISCONNECT_OPERATION = 12;
    static constexpr int TRIGGER_CONNECT_OPERATION = 13;
    static constexpr int UNKNOWN_OPERATION = 10000;

    // The version of the protocol the client speaks, sent with the ping.
    static inline const QString MESSAGING_VERSION_HEADER = QStringLiteral("DSMessagingVersion");
    // The character set of the login's "user:password" bytes.
    static inline const QString CREDENTIALS_CHARSET_HEADER = QStringLiteral("DSCredentialsCharset");
    // The client id sent with the first ping, before the server has given one.
    static inline const QString NULL_CLIENT_ID = QStringLiteral("nil");

    int operation = UNKNOWN_OPERATION;

    void readSmallForm(IDataInput& input) override;
    void writeSmallForm(IDataOutput& output) const override;

protected:
    // A login carries credentials.
    bool bodyIsPrintable() const override { return operation != LOGIN_OPERATION; }
};

using CommandMessagePtr = std::shared_ptr<CommandMessage>;

} // namespace rt::remoting
