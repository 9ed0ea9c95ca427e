#pragma once

#include <QString>

namespace os::device::net {

// Which addresses the device layer (and the layers above it) fetch code,
// packages or credentials from: https anywhere, http only on a loopback host
// (a local development server).
class AddressPolicy {
public:
    AddressPolicy() = delete;

    static bool isHttpsOrLoopback(const QString& address);
};

} // namespace os::device::net
