#pragma once

#include "devserver/DestinationRegistry.h"
#include "devserver/SessionStore.h"
#include "devserver/UserTable.h"
#include "rt/amf/AmfBody.h"
#include "rt/remoting/AcknowledgeMessage.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QThreadPool>

#include <cstdint>
#include <functional>
#include <memory>

namespace rt::remoting {
class CommandMessage;
class RemotingMessage;
} // namespace rt::remoting

namespace devserver {

// The message broker behind "/messagebroker/amf": reads the envelope of a
// request, answers each of its bodies in order (the channel's ping, login and
// logout commands, remoting calls routed to the destinations) and writes the
// envelope of the answer. A wrong password faults "Client.Authentication"
// with "Bad credentials"; a login gives the session a fresh id; a secured
// destination refuses a session that is not signed in.
//
// Checking a password is slow on purpose (PBKDF2), so it runs on a small pool
// of threads beside the event loop: an envelope with a login is answered on a
// later turn, once its bodies are done, and the server answers other clients
// meanwhile. An envelope has at most MAX_LOGINS_PER_ENVELOPE logins checked,
// and all envelopes together at most MAX_PENDING_LOGINS waiting for the pool;
// a login beyond either gets a "Server.Processing" fault. (The HTTP server
// reads nothing more of a connection whose answer is pending, so a connection
// has one envelope out at a time.)
class MessageBroker {
public:
    static constexpr int MAX_LOGINS_PER_ENVELOPE = 4;
    static constexpr int MAX_PENDING_LOGINS = 32;
    static constexpr int HASHING_THREADS = 2;

    using Answer = std::function<void(const QByteArray& envelope)>;

    MessageBroker(DestinationRegistry& destinations, UserTable& users, SessionStore& sessions);
    // Answers nothing more: the checks under way are waited for, their
    // envelopes dropped.
    ~MessageBroker();
    MessageBroker(const MessageBroker&) = delete;
    MessageBroker& operator=(const MessageBroker&) = delete;

    // Reads the envelope (AmfError when the request is none) and gives its
    // answer to `answer`: before returning when it holds no login, else on a
    // later turn of the loop. Each body is answered on its own: one that
    // fails (a handler's exception of any type, a result that cannot be
    // written) gets an error message, the others their results.
    // Acknowledgements take the small externalizable form only for a request
    // whose envelope announces messaging version 1 (header
    // "DSMessagingVersion").
    void handle(const QByteArray& request, const std::shared_ptr<Session>& session, Answer answer);

private:
    struct Envelope;
    using EnvelopePtr = std::shared_ptr<Envelope>;

    void proceed(const EnvelopePtr& envelope);
    bool startLogin(const EnvelopePtr& envelope, const rt::remoting::CommandMessage& message);
    void loginChecked(std::uint64_t id, bool passed);
    QByteArray encodeAnswer(const Envelope& envelope, const rt::AmfBody& body, const rt::Value& message,
                            rt::remoting::AcknowledgeMessagePtr reply);
    rt::AmfBody responseOf(const rt::AmfBody& body, const rt::Value& message,
                           const rt::remoting::AcknowledgeMessagePtr& reply, Session& session) const;
    rt::remoting::AcknowledgeMessagePtr answer(const rt::Value& message, Session& session);
    rt::remoting::AcknowledgeMessagePtr command(const rt::remoting::CommandMessage& message, Session& session);
    rt::remoting::AcknowledgeMessagePtr loggedIn(bool passed, const QString& user, Session& session);
    rt::remoting::AcknowledgeMessagePtr call(const rt::remoting::RemotingMessage& message, Session& session);
    rt::remoting::AcknowledgeMessagePtr acknowledge(const rt::Value& body) const;

    DestinationRegistry& m_destinations;
    UserTable& m_users;
    SessionStore& m_sessions;
    // Set for the envelope being answered.
    bool m_smallForms = false;
    // Envelopes waiting for the check of a login, by the id of the check.
    QHash<std::uint64_t, EnvelopePtr> m_waiting;
    std::uint64_t m_lastCheck = 0;
    // Where the pool's results come back to the loop's thread.
    std::unique_ptr<QObject> m_home;
    std::unique_ptr<QThreadPool> m_hashing;
};

} // namespace devserver
