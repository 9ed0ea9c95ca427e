#pragma once

#include "rt/events/EventDispatcher.h"

#include <functional>

namespace os::device::media {

// The device's camera roll, browsed for one picture. A browsing roll
// reports once: "select", an rt::DataEvent whose data is the MediaPromise
// of the picked picture (its file is the user's own picture), or "cancel".
//
// The platform installs what stands for the roll (app/main.cpp: the file
// chooser over the user's pictures, ChooserCameraRoll; tests:
// FakeCameraRoll); with nothing installed the device cannot browse for
// pictures. Whoever opened a roll keeps it until it has reported.
class CameraRoll : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString SELECT = QStringLiteral("select");
    static inline const QString CANCEL = QStringLiteral("cancel");

    struct Provider {
        std::function<bool()> supported;
        std::function<std::shared_ptr<CameraRoll>()> make;
    };

    CameraRoll();
    ~CameraRoll() override;

    static bool supportsBrowseForImage();
    // A new roll; null when the device cannot browse for pictures.
    static std::shared_ptr<CameraRoll> create();
    // An empty provider: no camera roll.
    static void setProvider(Provider provider);

    virtual void browseForImage() = 0;

protected:
    void reportSelect(const std::shared_ptr<rt::Object>& promise);
    void reportCancel();
};

using CameraRollPtr = std::shared_ptr<CameraRoll>;

} // namespace os::device::media
