#pragma once

#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "os/kernel/net/INetworkManager.h"

namespace os::kernel::net {

// The kernel's network manager, used where the platform supplies none (the
// web profile): it starts on the network "any" and never probes, so remote
// services always see a network.
class NetworkManager : public event::OnDemandEventDispatcher, public virtual INetworkManager {
    RT_OBJECT
public:
    static inline const QString NETWORK_CHANGE = QStringLiteral("networkChange");
    static inline const QString ANY = QStringLiteral("any");

    NetworkManager();
    static std::shared_ptr<NetworkManager> getInstance();

    rt::Value network() const override { return m_network; }
    // A value equal to the current one changes nothing; otherwise a
    // ChangeEvent "networkChange" carries the old and the new value.
    void setNetwork(const rt::Value& network) override;
    // An empty list, made on first read.
    rt::IListPtr networks() override;
    // Replaces the list, without an event.
    void setNetworks(rt::IListPtr networks) override { m_networks = std::move(networks); }
    // Nothing to probe: false.
    bool monitor(int index = 0) override;

private:
    rt::Value m_network;
    rt::IListPtr m_networks;
};

using NetworkManagerPtr = std::shared_ptr<NetworkManager>;

} // namespace os::kernel::net
