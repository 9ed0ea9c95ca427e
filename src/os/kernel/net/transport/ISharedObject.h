#pragma once

#include "os/kernel/net/transport/IConnection.h"

namespace os::kernel::net::transport {

// A data object that a streaming server keeps and shares with every client
// connected to it. It reports each synchronisation as TransportEvent "sync"
// with the list of changes.
class ISharedObject : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    virtual void connect(IConnectionPtr connection) = 0;
    virtual void setProperty(const QString& name, const rt::Value& value) = 0;
};

using ISharedObjectPtr = std::shared_ptr<ISharedObject>;

} // namespace os::kernel::net::transport
