#pragma once

#include "rt/events/IEventDispatcher.h"

namespace os::kernel::net::transport {

// The local peer's membership of a peer group. It reports neighbours coming
// and going, multicast streams published and unpublished, and messages
// received as TransportEvent "status". Messages are plain data (texts,
// numbers, flags, arrays and plain objects of those).
class IGroupMembership : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    virtual void close() = 0;
    // Each send answers the message id, or a null text when it could not be sent.
    virtual QString post(const rt::Value& message) = 0;
    virtual QString sendToNearest(const rt::Value& message, const QString& groupAddress) = 0;
    virtual QString sendToAllNeighbors(const rt::Value& message) = 0;
    virtual QString sendToNeighbor(const rt::Value& message, const QString& neighbor) = 0;
    // The group address under which the peer of that id is reached.
    virtual QString convertPeerIDToGroupAddress(const QString& peerID) = 0;
};

using IGroupMembershipPtr = std::shared_ptr<IGroupMembership>;

} // namespace os::kernel::net::transport
