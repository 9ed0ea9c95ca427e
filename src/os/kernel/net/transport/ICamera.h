#pragma once

#include "rt/core/Object.h"

#include <memory>

namespace os::kernel::net::transport {

// A picture source that a publishing stream can carry.
class ICamera {
    RT_INTERFACE
public:
    // How the picture is captured and encoded.
    struct Settings {
        int width = 0;
        int height = 0;
        double fps = 0;
        int bandwidth = 0; // bytes per second; 0: as much as the quality needs
        int quality = 0;   // 0: whatever the bandwidth allows
        int keyFrameInterval = 0;
    };

    virtual ~ICamera() = default;

    virtual void configure(const Settings& settings) = 0;
};

using ICameraPtr = std::shared_ptr<ICamera>;

} // namespace os::kernel::net::transport
