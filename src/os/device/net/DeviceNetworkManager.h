#pragma once

#include "os/kernel/net/NetworkManager.h"
#include "rt/net/UrlMonitor.h"

#include <QList>

namespace os::device::net {

// The network manager of the device runtime (the "networkManager" of the
// application context's "managerFactory" on mobile and desktop): it finds
// which of the configured networks is reachable and makes its name the
// current `network`, which stays "any" until a probe has decided it.
//
// A pass probes the `uri` of each entry of `networks` in turn, from the
// index given to monitor(), with an rt::UrlMonitor (a HEAD request): the
// first that answers below 400 becomes the network; past the last entry the
// network is none (null), the remote services' sign of being offline. A new
// pass (monitor() from the first entry: at start-up and at every change of
// the device's connection, rt::NetworkConnectivity) first stops the monitors
// of the pass before, so only the current pass speaks. Every "networkChange"
// writes the network into the runtime context object (`network`). The
// manager owns its monitors; they and the connectivity notice reach it
// weakly.
class DeviceNetworkManager : public kernel::net::NetworkManager {
    RT_OBJECT
public:
    DeviceNetworkManager();
    ~DeviceNetworkManager() override;

    // True when a probe was started; false, with the network none when an
    // entry before `index` was tried, when `index` is past the list (an
    // empty list answers false and changes nothing). From the first entry
    // it is a new pass.
    bool monitor(int index = 0) override;

private:
    void probe(int index, const rt::Value& entry);
    void reported(int index, const rt::Value& entry, const rt::UrlMonitorPtr& watcher);
    void stopPass();
    void networkChangeHandler(const rt::EventPtr& event);
    void connectivityHandler(const rt::EventPtr& event);

    QList<rt::UrlMonitorPtr> m_monitors;
};

using DeviceNetworkManagerPtr = std::shared_ptr<DeviceNetworkManager>;

} // namespace os::device::net
