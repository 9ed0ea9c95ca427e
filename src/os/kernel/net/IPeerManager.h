/*
 * Declares the contract by which peers share one connection, find their groups by name and obtain
 * streams.
 */
#pragma once

#include "os/kernel/net/StreamingResource.h"
#include "os/kernel/net/transport/IConnection.h"
#include "os/kernel/net/transport/ISharedObject.h"

namespace os::kernel::net {

// Forward declarations are enough for the shared pointers below; code that calls into a peer or a
// group has to include IPeer.h or IPeerGroup.h itself.
class IPeer;
class IPeerGroup;

// The process-wide peer-to-peer and live-streaming connection with its named
// groups; its properties are bindable.
class IPeerManager : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    // The server address names a peer-to-peer service ("rtmfp:" and what follows).
    virtual bool multicast() const = 0;
    virtual QString server() const = 0;
    virtual void setServer(const QString& server) = 0;
    virtual transport::IConnectionPtr connection() = 0;
    virtual void setConnection(transport::IConnectionPtr connection) = 0;
    virtual bool connected() const = 0;
    virtual void setConnected(bool connected) = 0;
    // Gives no result. A caller that needs the connection listens for the manager's connect event,
    // as Peer does, and should register before calling, since success may come at once.
    virtual void connect() = 0;
    virtual void disconnect() = 0;
    virtual transport::IStreamPtr createServerStream() = 0;
    virtual transport::IStreamPtr createDirectStream() = 0;
    virtual transport::IStreamPtr createStream(const QString& connectionTarget) = 0;
    virtual StreamingResourcePtr createResource(const QString& group = {}, const QString& stream = {}) = 0;
    // Default arguments are taken from the static type of the pointer, so an override that
    // declares other defaults would behave differently when called through the concrete class.
    virtual transport::ISharedObjectPtr getRemote(const QString& name = QStringLiteral("/"), bool persistence = false,
                                                  bool secure = false) = 0;
    virtual std::shared_ptr<IPeerGroup> getConversationGroup(const QString& a, const QString& b) = 0;
    virtual std::shared_ptr<IPeerGroup> getGroup(const QString& name = {}) = 0;
    virtual void setGroup(const QString& name, std::shared_ptr<IPeerGroup> group) = 0;
    virtual std::shared_ptr<IPeer> getPeer(const QString& group = {}, const QString& name = {}) = 0;
    virtual void setPeer(const QString& group, const QString& name, std::shared_ptr<IPeer> peer) = 0;
};

using IPeerManagerPtr = std::shared_ptr<IPeerManager>;

} // namespace os::kernel::net
