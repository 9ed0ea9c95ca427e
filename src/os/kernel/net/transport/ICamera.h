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
        // Where the camera has no mode of the size asked, keep the size and let the frame rate give way.
        bool favorArea = true;
    };

    virtual ~ICamera() = default;

    virtual void configure(const Settings& settings) = 0;
    // What the camera runs at after configure: the mode it found for the size and rate asked.
    virtual Settings currentSettings() const = 0;
};

using ICameraPtr = std::shared_ptr<ICamera>;

} // namespace os::kernel::net::transport
