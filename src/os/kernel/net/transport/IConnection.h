#pragma once

#include "os/kernel/net/transport/IGroupMembership.h"
#include "os/kernel/net/transport/IRemoteCallReceiver.h"
#include "os/kernel/net/transport/IStream.h"
#include "rt/remoting/IResponder.h"

namespace os::kernel::net::transport {

// One connection to a peer-to-peer service or a streaming server. It reports
// its state as TransportEvent "status" (connect success, closed, failed,
// rejected, application shut down, invalid application, group connect
// success).
class IConnection : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    // The connection targets of createStream that name no peer and no group.
    static inline const QString SERVER_MODE = QStringLiteral("server");
    static inline const QString DIRECT_MODE = QStringLiteral("direct");

    virtual void setClient(IRemoteCallReceiverPtr client) = 0;
    virtual void connect(const QString& address) = 0;
    virtual void close() = 0;
    virtual bool connected() const = 0;
    // The address given to connect; null before.
    virtual QString uri() const = 0;
    // A stream for a peer id, a group descriptor text, SERVER_MODE or DIRECT_MODE.
    virtual IStreamPtr createStream(const QString& connectionTarget) = 0;
    // Joins the group that the descriptor text describes.
    virtual IGroupMembershipPtr joinGroup(const QString& groupDescriptor) = 0;
    // Calls a procedure of the server; its answer, later, goes to the
    // responder's result (a failure to its fault). No responder: no answer wanted.
    virtual void call(const QString& command, rt::remoting::IResponderPtr responder, const rt::ValueList& args) = 0;
};

using IConnectionPtr = std::shared_ptr<IConnection>;

} // namespace os::kernel::net::transport
