#pragma once

#include "rt/core/Object.h"

#include <memory>

namespace os::kernel::net::transport {

// What answers the calls that the far end of a connection or a stream makes
// by name. Transports hand every such call to this one operation and never
// call into an object on their own.
class IRemoteCallReceiver {
    RT_INTERFACE
public:
    virtual ~IRemoteCallReceiver() = default;

    // The answer goes back to the far end; undefined when there is none.
    virtual rt::Value receiveCall(const QString& name, const rt::ValueList& args) = 0;
};

using IRemoteCallReceiverPtr = std::shared_ptr<IRemoteCallReceiver>;

} // namespace os::kernel::net::transport
