#pragma once

#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "os/kernel/net/IPeerGroup.h"
#include "os/kernel/net/IPeerManager.h"
#include "os/kernel/net/transport/IPeerTransport.h"
#include "os/kernel/net/transport/TransportEvent.h"

#include <QHash>

namespace os::kernel::net {

// The kernel's one peer manager. Nothing starts it: its connection opens
// only when a caller calls connect or a peer publishes. The connection, the
// streams and the shared objects come from the peer transport that the
// platform installs; without one every operation that needs it logs an
// error and answers none.
class PeerManager : public event::OnDemandEventDispatcher, public virtual IPeerManager {
    RT_OBJECT
public:
    static inline const QString CONNECT = QStringLiteral("connect");
    static inline const QString DISCONNECT = QStringLiteral("disconnect");
    static inline const QString SYNC = QStringLiteral("sync");
    static inline const QString RTMP = QStringLiteral("rtmp");
    static inline const QString RTMFP = QStringLiteral("rtmfp");
    static inline const QString RTMFP_PROTOCOL = QStringLiteral("rtmfp:");

    PeerManager();
    static std::shared_ptr<PeerManager> getInstance();

    transport::IPeerTransportPtr transport() const { return m_transport; }
    void setTransport(transport::IPeerTransportPtr transport) { m_transport = std::move(transport); }

    bool multicast() const override;
    QString server() const override { return m_server; }
    void setServer(const QString& server) override;
    // What answers the far end's calls; none: the manager. Only the
    // bandwidth check passes (RemoteCallGate).
    rt::ObjectPtr client() const { return m_client; }
    void setClient(const rt::ObjectPtr& client);
    // Made on first read from the transport; null without one.
    transport::IConnectionPtr connection() override;
    // Used unchanged: the manager does not listen to a connection set from outside.
    void setConnection(transport::IConnectionPtr connection) override;
    bool connected() const override { return m_connected; }
    void setConnected(bool connected) override;

    void connect() override;
    void disconnect() override;
    transport::IStreamPtr createServerStream() override;
    transport::IStreamPtr createDirectStream() override;
    transport::IStreamPtr createStream(const QString& connectionTarget) override;
    StreamingResourcePtr createResource(const QString& group = {}, const QString& stream = {}) override;
    transport::ISharedObjectPtr getRemote(const QString& name = QStringLiteral("/"), bool persistence = false,
                                          bool secure = false) override;
    IPeerGroupPtr getConversationGroup(const QString& a, const QString& b) override;
    IPeerGroupPtr getGroup(const QString& name = {}) override;
    void setGroup(const QString& name, IPeerGroupPtr group) override;
    std::shared_ptr<IPeer> getPeer(const QString& group = {}, const QString& name = {}) override;
    void setPeer(const QString& group, const QString& name, std::shared_ptr<IPeer> peer) override;

    // The streaming server's bandwidth check.
    rt::Value onBWCheck(const rt::ValueList& args);
    void onBWDone(const rt::ValueList& args);

protected:
    virtual void connectionStatusHandler(const transport::TransportEventPtr& event);
    virtual void handleConnect(const transport::TransportEventPtr& event);
    virtual void handleDisconnect(const transport::TransportEventPtr& event);
    virtual void handleSync(const transport::TransportEventPtr& event);

private:
    transport::IPeerTransportPtr requireTransport(const char* operation) const;
    void dispatchPeerEvent(const QString& type);

    transport::IPeerTransportPtr m_transport;
    QString m_server = RTMFP_PROTOCOL;
    rt::ObjectPtr m_client;
    transport::IConnectionPtr m_connection;
    bool m_connected = false;
    QHash<QString, IPeerGroupPtr> m_groups;
};

using PeerManagerPtr = std::shared_ptr<PeerManager>;

} // namespace os::kernel::net
