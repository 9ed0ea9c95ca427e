#pragma once

#include "rt/collections/IList.h"

namespace os::kernel::net {

// The network the application currently reaches, among the configured ones.
class INetworkManager : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    // The name of the network reached; null when none. A change is announced
    // as "networkChange".
    virtual rt::Value network() const = 0;
    virtual void setNetwork(const rt::Value& network) = 0;
    // The configured networks: objects with `name`, `uri` and the further
    // attributes of their `network` element in the application model.
    virtual rt::IListPtr networks() = 0;
    virtual void setNetworks(rt::IListPtr networks) = 0;
    // Starts checking the configured networks from that index; true when a
    // check was started.
    virtual bool monitor(int index = 0) = 0;
};

using INetworkManagerPtr = std::shared_ptr<INetworkManager>;

} // namespace os::kernel::net
