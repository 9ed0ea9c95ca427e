#pragma once

#include "os/device/media/DeviceCamera.h"

#include <QStringList>

namespace os::device::media {

// A camera for tests: install() makes it the device's camera (or, with
// `supported` false, leaves the device without one); each launch is
// recorded ("launch image") and the test says how it ends. last() is the
// camera made most recently, while someone keeps it.
class FakeCamera : public DeviceCamera {
    RT_OBJECT
public:
    static void install(bool supported = true);
    static std::shared_ptr<FakeCamera> last();

    void launch(const QString& mediaType) override;

    // --- Test side
    const QStringList& calls() const { return m_calls; }
    void complete(const std::shared_ptr<rt::Object>& promise) { reportComplete(promise); }
    void fail(const QString& text) { reportError(text); }
    void cancel() { reportCancel(); }

private:
    QStringList m_calls;
};

using FakeCameraPtr = std::shared_ptr<FakeCamera>;

} // namespace os::device::media
