/*
 * Implements a network manager that stores a network name and a list of networks but does no
 * checking of its own.
 */
#include "os/kernel/net/NetworkManager.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"

namespace os::kernel::net {

RT_DEFINE_CLASS(NetworkManager, "os.kernel.net::NetworkManager", b)
{
    // The record reads through a const reference, while networks() may have to create the list,
    // hence the const_cast.
    b.base<event::OnDemandEventDispatcher>()
        .implements<INetworkManager>()
        .property("network", &NetworkManager::network, &NetworkManager::setNetwork)
        .property(
            "networks", [](const NetworkManager& m) { return const_cast<NetworkManager&>(m).networks(); },
            &NetworkManager::setNetworks)
        .method("monitor", &NetworkManager::monitor)
        .staticMethod("getInstance", [](const rt::ValueList&) { return rt::Value(NetworkManager::getInstance()); });
}

NetworkManager::NetworkManager() : m_network(ANY) {}

// Creates the instance on first use and registers a reset for it. Once that reset has run, the
// next call finds the pointer empty and makes and registers a new instance; a pointer fetched
// earlier still refers to the old one.
std::shared_ptr<NetworkManager> NetworkManager::getInstance()
{
    static std::shared_ptr<NetworkManager> instance;
    if (!instance) {
        instance = rt::make<NetworkManager>();
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

void NetworkManager::setNetwork(const rt::Value& network)
{
    event::ChangeNotifier::change(*this, m_network, network, NETWORK_CHANGE);
}

// A null list passed to setNetworks() is replaced here by a new empty one on the next read.
rt::IListPtr NetworkManager::networks()
{
    if (!m_networks)
        m_networks = rt::ArrayList::create();
    return m_networks;
}

bool NetworkManager::monitor(int index)
{
    Q_UNUSED(index);
    return false;
}

} // namespace os::kernel::net
