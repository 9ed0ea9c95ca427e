#pragma once

#include "rt/events/EventDispatcher.h"
#include "rt/remoting/AbstractMessage.h"
#include "rt/remoting/AcknowledgeMessage.h"

#include <deque>
#include <functional>
#include <memory>

namespace rt {
class HttpLoader;
}

namespace rt::remoting {

// A plain AMF channel: messages go one envelope per HTTP POST of type
// "application/x-amf" to the endpoint, with the endpoint's session cookies
// (SessionCookies) and the client id (ClientIdentity, "DSId"). Before its
// first message the channel connects with a ping, which gives the server the
// chance to assign the client id; messages sent meanwhile wait for it.
//
// Every message gets exactly one answer, on a later turn of the loop: the
// server's acknowledgement or error, or an ErrorMessage made here when the
// transport fails:
// - the connection cannot be made (no server, an HTTP error, no valid
//   answer to the ping): "Client.Error.MessageSend", "Send failed", detail
//   "Channel.Connect.Failed error NetConnection.Call.Failed: HTTP: Failed:
//   url: '<endpoint>'";
// - a call on a connected channel breaks (the server went away, an HTTP
//   error, an answer that cannot be read): "Client.Error.DeliveryInDoubt",
//   and the channel connects anew for the next message;
// - no answer within the time-out: "Client.Error.RequestTimeout".
class AmfChannel : public EventDispatcher {
    RT_OBJECT
public:
    using ReplyHandler = std::function<void(const AcknowledgeMessagePtr&)>;

    static inline const QString CONNECT_FAILED = QStringLiteral("Channel.Connect.Failed");
    static inline const QString CALL_FAILED = QStringLiteral("Channel.Call.Failed");
    static inline const QString SECURITY_ERROR = QStringLiteral("Channel.Security.Error");
    static inline const QString CONTENT_TYPE = QStringLiteral("application/x-amf");
    // The messaging version this client speaks: it reads the small forms.
    static constexpr int MESSAGING_VERSION = 1;

    explicit AmfChannel(QString id = {}, QString uri = {});
    ~AmfChannel() override;
    static std::shared_ptr<AmfChannel> create(QString id = {}, QString uri = {});

    const QString& id() const { return m_id; }
    // The endpoint: http or https.
    const QString& uri() const { return m_uri; }
    // A new endpoint: the next message connects to it.
    void setUri(const QString& uri);
    bool connected() const { return m_connected; }

    // Seconds the ping may take (0: no limit of its own).
    int connectTimeout() const { return m_connectTimeout; }
    void setConnectTimeout(int seconds) { m_connectTimeout = seconds; }
    // Seconds a message waits for its answer when its sender names no
    // time-out (0: no limit).
    int requestTimeout() const { return m_requestTimeout; }
    void setRequestTimeout(int seconds) { m_requestTimeout = seconds; }

    // Sends the message; `requestTimeout` seconds (0: the channel's) bound
    // the wait, and travel in the "DSRequestTimeout" header.
    void send(const AbstractMessagePtr& message, ReplyHandler onReply, int requestTimeout = 0);
    // Forgets the connection: the next message connects again.
    void disconnect();

    QString toString() const override;

private:
    struct Request;
    using RequestPtr = std::shared_ptr<Request>;

    void connect();
    void onPingAnswer(const AcknowledgeMessagePtr& reply);
    void post(const RequestPtr& request);
    void onLoaded(const RequestPtr& request, const std::shared_ptr<HttpLoader>& loader);
    void onFailed(const RequestPtr& request, const std::shared_ptr<HttpLoader>& loader, bool security);
    void onTimeout(const RequestPtr& request);
    // A transport failure of the request, as its kind of message says.
    void fail(const RequestPtr& request, const QString& cause);
    void answer(const RequestPtr& request, const AcknowledgeMessagePtr& reply);
    void answerLater(const RequestPtr& request, const AcknowledgeMessagePtr& reply);
    AcknowledgeMessagePtr replyOf(const RequestPtr& request, const QByteArray& bytes) const;

    QString m_id;
    QString m_uri;
    bool m_connected = false;
    bool m_connecting = false;
    int m_connectTimeout = 0;
    int m_requestTimeout = 0;
    int m_lastResponse = 0;
    // Messages that wait for the connection.
    std::deque<RequestPtr> m_waiting;
};

using AmfChannelPtr = std::shared_ptr<AmfChannel>;

} // namespace rt::remoting
