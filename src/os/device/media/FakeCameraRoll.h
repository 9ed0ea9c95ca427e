#pragma once

#include "os/device/media/CameraRoll.h"

namespace os::device::media {

// A camera roll for tests: install() makes it the device's roll (or, with
// `supported` false, leaves the device without one); the test picks a
// file or cancels. last() is the roll made most recently, while someone
// keeps it.
class FakeCameraRoll : public CameraRoll {
    RT_OBJECT
public:
    static void install(bool supported = true);
    static std::shared_ptr<FakeCameraRoll> last();

    void browseForImage() override { ++m_browsed; }

    // --- Test side
    int browsed() const { return m_browsed; }
    // The user picked the picture at `path`.
    void pick(const QString& path);
    void cancel() { reportCancel(); }

private:
    int m_browsed = 0;
};

using FakeCameraRollPtr = std::shared_ptr<FakeCameraRoll>;

} // namespace os::device::media
