#pragma once

#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/event/ChangeEvent.h"
#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "os/kernel/net/IPeer.h"
#include "os/kernel/net/transport/TransportEvent.h"

namespace os::kernel::net {

// One party of a peer group. It forwards its group's "publish", "unpublish"
// and "message" events to its own listeners from the first read or write of
// `peerGroup`. Its group owns it, so it holds the group weakly; a group that
// has gone is looked up again in the manager.
class Peer : public event::OnDemandEventDispatcher, public virtual IPeer {
    RT_OBJECT
public:
    static inline const QString PEER_GROUP_CHANGE = QStringLiteral("peerGroupChange");
    static inline const QString PUBLISH = QStringLiteral("publish");
    static inline const QString UNPUBLISH = QStringLiteral("unpublish");
    static inline const QString MESSAGE = QStringLiteral("message");

    explicit Peer(QString group = {}, QString name = {}, rt::ObjectPtr client = nullptr);

    QString group() const override { return m_group; }
    void setGroup(const QString& group) override;
    QString name() const override { return m_name; }
    void setName(const QString& name) override;
    // Answers the far end's calls on the publishing stream; none: the peer.
    // Only the bandwidth check passes (RemoteCallGate).
    rt::ObjectPtr client() const override { return m_client; }
    void setClient(const rt::ObjectPtr& client) override;
    // On first read, the manager's group of `group`.
    IPeerGroupPtr peerGroup() override;
    // Another group announces "peerGroupChange" and then moves the forwarding.
    void setPeerGroup(const IPeerGroupPtr& peerGroup) override;
    // Made on first read; null without a connection.
    transport::IStreamPtr publishStream() override;
    void setPublishStream(transport::IStreamPtr stream) override;
    // A microphone, or any other true value for the enhanced microphone.
    rt::Value publishAudio() const override { return m_publishAudio; }
    void setPublishAudio(const rt::Value& audio) override;
    // A camera, or any other true value for the default camera.
    rt::Value publishVideo() const override { return m_publishVideo; }
    void setPublishVideo(const rt::Value& video) override;

    // At once when the manager is connected; otherwise connects it and
    // publishes once on its next "connect".
    void publish() override;
    void unpublish() override;
    transport::IStreamPtr createStream(const QString& connectionTarget = {}) override;
    StreamingResourcePtr createResource(const QString& stream = {}) override;
    QString cast(const rt::Value& message) override;
    QString sendToNearest(const rt::Value& message, const QString& peerID) override;
    QString sendToAllNeighbors(const rt::Value& message) override;
    QString sendToNeighbor(const rt::Value& message, const QString& neighbor) override;

    // A PeerEvent goes to the group, and so to all neighbours; any other
    // event to this peer's listeners.
    bool dispatchEvent(const rt::EventPtr& event) override;

protected:
    virtual void peerGroupChangeHandler(const event::ChangeEventPtr& event);
    virtual void connectHandler(const event::ActionEventPtr& event);
    virtual void disconnectHandler(const event::ActionEventPtr& event);
    virtual void streamStatusHandler(const transport::TransportEventPtr& event);
    virtual void handleStreamConnect(const transport::TransportEventPtr& event);
    virtual void _publish();

private:
    // The group's events reach this peer's listeners and never go back out.
    void forwardGroupEvent(const rt::EventPtr& event) { OnDemandEventDispatcher::dispatchEvent(event); }
    void attachAudio(transport::IStream& stream) const;
    void attachVideo(transport::IStream& stream) const;

    QString m_group;
    QString m_name;
    rt::ObjectPtr m_client;
    std::weak_ptr<IPeerGroup> m_peerGroup;
    transport::IStreamPtr m_publishStream;
    rt::Value m_publishAudio;
    rt::Value m_publishVideo;
    bool m_pendingPublish = false;
};

using PeerPtr = std::shared_ptr<Peer>;

} // namespace os::kernel::net
