#pragma once

#include "devserver/DestinationRegistry.h"
#include "devserver/SessionStore.h"
#include "devserver/UserTable.h"
#include "rt/remoting/AcknowledgeMessage.h"

#include <QByteArray>

namespace rt::remoting {
class CommandMessage;
class RemotingMessage;
} // namespace rt::remoting

namespace devserver {

// The message broker behind "/messagebroker/amf": reads the envelope of a
// request, answers each of its bodies (the channel's ping, login and logout
// commands, remoting calls routed to the destinations) and writes the
// envelope of the answer. A wrong password faults "Client.Authentication"
// with "Bad credentials"; a secured destination refuses a session that is
// not signed in.
class MessageBroker {
public:
    MessageBroker(DestinationRegistry& destinations, UserTable& users);

    // The answer envelope; AmfError when the request is no envelope.
    QByteArray handle(const QByteArray& request, Session& session);

    // Answers in the small externalizable form (as servers do for clients
    // that read it); on by default.
    void setSmallMessages(bool small) { m_smallMessages = small; }

private:
    rt::remoting::AcknowledgeMessagePtr answer(const rt::Value& message, Session& session);
    rt::remoting::AcknowledgeMessagePtr command(const rt::remoting::CommandMessage& message, Session& session);
    rt::remoting::AcknowledgeMessagePtr login(const rt::remoting::CommandMessage& message, Session& session);
    rt::remoting::AcknowledgeMessagePtr call(const rt::remoting::RemotingMessage& message, Session& session);
    rt::remoting::AcknowledgeMessagePtr acknowledge(const rt::Value& body) const;

    DestinationRegistry& m_destinations;
    UserTable& m_users;
    bool m_smallMessages = true;
};

} // namespace devserver
