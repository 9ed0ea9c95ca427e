#pragma once

#include "devserver/DestinationRegistry.h"
#include "devserver/SessionStore.h"
#include "devserver/UserTable.h"
#include "rt/amf/AmfBody.h"
#include "rt/remoting/AcknowledgeMessage.h"

#include <QByteArray>

#include <cstdint>

namespace rt::remoting {
class CommandMessage;
class RemotingMessage;
} // namespace rt::remoting

namespace devserver {

// The message broker behind "/messagebroker/amf": reads the envelope of a
// request, answers each of its bodies (the channel's ping, login and logout
// commands, remoting calls routed to the destinations) and writes the
// envelope of the answer. A wrong password faults "Client.Authentication"
// with "Bad credentials"; a login gives the session a fresh id; a secured
// destination refuses a session that is not signed in.
class MessageBroker {
public:
    MessageBroker(DestinationRegistry& destinations, UserTable& users, SessionStore& sessions);

    // The answer envelope; AmfError when the request is no envelope. Each
    // body is answered on its own: one that fails (a handler's exception of
    // any type, a result that cannot be written) gets an error message, the
    // others their results. Acknowledgements take the small externalizable
    // form only for a request whose envelope announces messaging version 1
    // (header "DSMessagingVersion").
    QByteArray handle(const QByteArray& request, Session& session);

private:
    QByteArray answerBody(const rt::AmfBody& body, std::uint16_t version, Session& session);
    rt::AmfBody responseOf(const rt::AmfBody& body, const rt::Value& message,
                           const rt::remoting::AcknowledgeMessagePtr& reply, Session& session) const;
    rt::remoting::AcknowledgeMessagePtr answer(const rt::Value& message, Session& session);
    rt::remoting::AcknowledgeMessagePtr command(const rt::remoting::CommandMessage& message, Session& session);
    rt::remoting::AcknowledgeMessagePtr login(const rt::remoting::CommandMessage& message, Session& session);
    rt::remoting::AcknowledgeMessagePtr call(const rt::remoting::RemotingMessage& message, Session& session);
    rt::remoting::AcknowledgeMessagePtr acknowledge(const rt::Value& body) const;

    DestinationRegistry& m_destinations;
    UserTable& m_users;
    SessionStore& m_sessions;
    // Set for the envelope being answered.
    bool m_smallForms = false;
};

} // namespace devserver
