#pragma once

#include "rt/events/EventDispatcher.h"

#include <functional>

namespace os::device::media {

// The device's camera application, opened for one picture ("image") or one
// video ("video"). A launched camera reports once: "complete", an
// rt::DataEvent whose data is the MediaPromise of what was taken; "error",
// an rt::ErrorEvent with the camera's text; or "cancel" when the user gave
// up.
//
// The platform installs what stands for the camera (app/main.cpp: the
// capture screen over Qt Multimedia; tests: FakeCamera); with nothing
// installed the device has no camera. Whoever launched a camera keeps it
// until it has reported.
class DeviceCamera : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString CANCEL = QStringLiteral("cancel");

    struct Provider {
        std::function<bool()> supported;
        std::function<std::shared_ptr<DeviceCamera>()> make;
    };

    DeviceCamera();
    ~DeviceCamera() override;

    // Whether a camera is there to launch.
    static bool isSupported();
    // A new camera; null when there is none.
    static std::shared_ptr<DeviceCamera> create();
    // An empty provider: no camera.
    static void setProvider(Provider provider);

    virtual void launch(const QString& mediaType) = 0;

protected:
    // What the implementations report.
    void reportComplete(const std::shared_ptr<rt::Object>& promise);
    void reportError(const QString& text);
    void reportCancel();
};

using DeviceCameraPtr = std::shared_ptr<DeviceCamera>;

} // namespace os::device::media
