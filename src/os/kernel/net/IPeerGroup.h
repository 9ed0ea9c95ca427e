#pragma once

#include "os/kernel/net/GroupDescriptor.h"
#include "os/kernel/net/StreamingResource.h"
#include "os/kernel/net/transport/IGroupMembership.h"
#include "os/kernel/net/transport/IStream.h"

namespace os::kernel::net {

class IPeer;

// A named group of peers on the manager's connection; its properties are
// bindable. The send operations answer the message id, or a null text when
// the message could not be sent.
class IPeerGroup : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;
    virtual GroupDescriptorPtr groupDescriptor() = 0;
    virtual void setGroupDescriptor(GroupDescriptorPtr descriptor) = 0;
    virtual transport::IGroupMembershipPtr groupMembership() = 0;
    virtual void setGroupMembership(transport::IGroupMembershipPtr membership) = 0;
    virtual transport::IStreamPtr createStream(const QString& connectionTarget = {}) = 0;
    virtual StreamingResourcePtr createResource(const QString& stream = {}) = 0;
    virtual QString cast(const rt::Value& message) = 0;
    virtual QString sendToNearest(const rt::Value& message, const QString& peerID) = 0;
    virtual QString sendToAllNeighbors(const rt::Value& message) = 0;
    virtual QString sendToNeighbor(const rt::Value& message, const QString& neighbor) = 0;
    virtual std::shared_ptr<IPeer> getPeer(const QString& name = {}) = 0;
    virtual void setPeer(const QString& name, std::shared_ptr<IPeer> peer) = 0;
};

using IPeerGroupPtr = std::shared_ptr<IPeerGroup>;

} // namespace os::kernel::net
