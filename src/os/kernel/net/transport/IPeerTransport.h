#pragma once

#include "os/kernel/net/transport/ICamera.h"
#include "os/kernel/net/transport/IConnection.h"
#include "os/kernel/net/transport/IMicrophone.h"
#include "os/kernel/net/transport/ISharedObject.h"

namespace os::kernel::net::transport {

// The platform facility under the peer layer: peer-to-peer and streaming
// connections, the streaming server's shared objects, and capture devices.
// The program has none of its own; the peer manager is handed one.
class IPeerTransport {
    RT_INTERFACE
public:
    virtual ~IPeerTransport() = default;

    virtual IConnectionPtr createConnection() = 0;
    // The shared object of that name at the server address `uri`; not yet connected.
    virtual ISharedObjectPtr getRemote(const QString& name, const QString& uri, bool persistence, bool secure) = 0;
    // The echo-cancelling microphone; null when the device has none.
    virtual IMicrophonePtr enhancedMicrophone() = 0;
    // Null when the device has no camera.
    virtual ICameraPtr defaultCamera() = 0;
    // The camera of that name (empty: the default one); null when there is none.
    virtual ICameraPtr getCamera(const QString& name) = 0;
    // The microphone of that index (-1: the default one); null when there is none.
    virtual IMicrophonePtr getMicrophone(int index) = 0;
};

using IPeerTransportPtr = std::shared_ptr<IPeerTransport>;

} // namespace os::kernel::net::transport
