#pragma once

#include "os/device/media/DeviceCamera.h"

#include <memory>

namespace tk {
class CameraCapture;
}

namespace os::device::media {

// The desktop's camera: the toolkit's capture screen on the top-level
// application's stage. A picture completes with its JPEG bytes and no file,
// a video with the file it was recorded into; with no stage to show the
// screen on, a launch is an "error".
//
// install() makes it the device's camera wherever the machine has a video
// input. Whoever launched it keeps it (and through it the screen).
class CaptureScreenCamera : public DeviceCamera {
    RT_OBJECT
public:
    CaptureScreenCamera();
    ~CaptureScreenCamera() override;

    static void install();

    void launch(const QString& mediaType) override;

    const std::unique_ptr<tk::CameraCapture>& capture() const { return m_capture; }

private:
    std::unique_ptr<tk::CameraCapture> m_capture;
};

} // namespace os::device::media
