#pragma once

#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "os/kernel/net/IPeerGroup.h"
#include "os/kernel/net/transport/TransportEvent.h"
#include "rt/collections/IList.h"

#include <QHash>

namespace os::kernel::net {

// A named group of peers on the manager's connection. The manager keeps it
// for the process; its membership is made on first use and dropped when the
// manager reports "disconnect".
class PeerGroup : public event::OnDemandEventDispatcher, public virtual IPeerGroup {
    RT_OBJECT
public:
    static inline const QString PUBLISH = QStringLiteral("publish");
    static inline const QString UNPUBLISH = QStringLiteral("unpublish");
    static inline const QString MESSAGE = QStringLiteral("message");
    // The local-network multicast address and port of every group.
    static inline const QString IP_MULTICAST_ADDRESS = QStringLiteral("224.0.0.255:30000");

    explicit PeerGroup(QString name = {});

    QString name() const override { return m_name; }
    void setName(const QString& name) override;
    GroupDescriptorPtr groupDescriptor() override;
    void setGroupDescriptor(GroupDescriptorPtr descriptor) override;
    // Made on first read by joining over the manager's connection; null
    // while there is no connection.
    transport::IGroupMembershipPtr groupMembership() override;
    void setGroupMembership(transport::IGroupMembershipPtr membership) override;
    // A slot for the local peer id; the layer itself does not set it.
    QString peerID() const { return m_peerID; }
    void setPeerID(const QString& peerID);
    // Entries with `neighborID` and `peerID`, changed only by addNeighbor and removeNeighbor.
    rt::IListPtr neighbors() const { return m_neighbors; }
    void setNeighbors(rt::IListPtr neighbors);

    void close();
    transport::IStreamPtr createStream(const QString& connectionTarget = {}) override;
    StreamingResourcePtr createResource(const QString& stream = {}) override;
    QString cast(const rt::Value& message) override;
    QString sendToNearest(const rt::Value& message, const QString& peerID) override;
    QString sendToAllNeighbors(const rt::Value& message) override;
    QString sendToNeighbor(const rt::Value& message, const QString& neighbor) override;
    // Without a name, the signed-in principal's name (an empty key when nobody is signed in).
    std::shared_ptr<IPeer> getPeer(const QString& name = {}) override;
    void setPeer(const QString& name, std::shared_ptr<IPeer> peer) override;

    // The first entry with that id; null when there is none.
    rt::Value getNeighbor(const QString& neighborID) const;
    void addNeighbor(const QString& neighborID, const QString& peerID);
    void removeNeighbor(const QString& neighborID);

    // A PeerEvent goes to all neighbours (true when it was sent) instead of
    // local listeners; any other event to this group's listeners.
    bool dispatchEvent(const rt::EventPtr& event) override;

protected:
    virtual void connectHandler(const event::ActionEventPtr& event);
    virtual void disconnectHandler(const event::ActionEventPtr& event);
    virtual void membershipStatusHandler(const transport::TransportEventPtr& event);
    virtual void handlePublishNotify(const transport::TransportEventPtr& event);
    virtual void handleUnpublishNotify(const transport::TransportEventPtr& event);
    virtual void handlePostingNotify(const transport::TransportEventPtr& event);
    virtual void handleSendToNotify(const transport::TransportEventPtr& event);

private:
    // Local delivery, never out to the neighbours.
    bool dispatchLocally(const rt::EventPtr& event) { return OnDemandEventDispatcher::dispatchEvent(event); }
    void receive(const rt::Value& message);
    void notifyStream(const QString& type, const QString& streamName);
    int neighborIndex(const QString& neighborID) const;

    QString m_name;
    GroupDescriptorPtr m_groupDescriptor;
    transport::IGroupMembershipPtr m_groupMembership;
    int m_neighborCount = 0;
    QString m_peerID;
    rt::IListPtr m_neighbors;
    QHash<QString, std::shared_ptr<IPeer>> m_peers;
};

using PeerGroupPtr = std::shared_ptr<PeerGroup>;

} // namespace os::kernel::net
