#pragma once

#include "os/kernel/net/IPeerGroup.h"

namespace os::kernel::net {

// One party of a peer group: it publishes its microphone and camera as a live
// stream under its name and sends messages in its group. Its properties are
// bindable; `peerGroup` announces "peerGroupChange".
class IPeer : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    virtual QString group() const = 0;
    virtual void setGroup(const QString& group) = 0;
    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;
    virtual rt::ObjectPtr client() const = 0;
    virtual void setClient(const rt::ObjectPtr& client) = 0;
    virtual IPeerGroupPtr peerGroup() = 0;
    virtual void setPeerGroup(const IPeerGroupPtr& peerGroup) = 0;
    virtual transport::IStreamPtr publishStream() = 0;
    virtual void setPublishStream(transport::IStreamPtr stream) = 0;
    virtual rt::Value publishAudio() const = 0;
    virtual void setPublishAudio(const rt::Value& audio) = 0;
    virtual rt::Value publishVideo() const = 0;
    virtual void setPublishVideo(const rt::Value& video) = 0;
    virtual void publish() = 0;
    virtual void unpublish() = 0;
    virtual transport::IStreamPtr createStream(const QString& connectionTarget = {}) = 0;
    virtual StreamingResourcePtr createResource(const QString& stream = {}) = 0;
    virtual QString cast(const rt::Value& message) = 0;
    virtual QString sendToNearest(const rt::Value& message, const QString& peerID) = 0;
    virtual QString sendToAllNeighbors(const rt::Value& message) = 0;
    virtual QString sendToNeighbor(const rt::Value& message, const QString& neighbor) = 0;
};

using IPeerPtr = std::shared_ptr<IPeer>;

} // namespace os::kernel::net
