#pragma once

#include "os/kernel/net/NetworkManager.h"

namespace os::device::net {

// The network manager of the device runtime (the "networkManager" of the
// application context's "managerFactory" on mobile and desktop): it finds
// which of the configured networks is reachable and makes its name the
// current `network`, which stays "any" until a probe has decided it.
//
// A probe sends one HEAD request to the `uri` of each entry of `networks` in
// turn, from the index given to monitor(): the first that answers with a
// success status becomes the network; past the last entry the network is
// none (null), the remote services' sign of being offline. Every request
// under way keeps itself alive (rt::HttpLoader) and reaches the manager
// weakly; probes started by several calls may interleave, and the last
// answer handled decides.
class DeviceNetworkManager : public kernel::net::NetworkManager {
    RT_OBJECT
public:
    // True when a probe was started; false, with the network none when an
    // entry before `index` was tried, when `index` is past the list (an
    // empty list answers false and changes nothing).
    bool monitor(int index = 0) override;

private:
    void probe(int index, const rt::Value& entry);
    void answered(int index, const rt::Value& entry, bool available);
};

using DeviceNetworkManagerPtr = std::shared_ptr<DeviceNetworkManager>;

} // namespace os::device::net
