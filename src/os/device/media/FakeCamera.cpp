/*
 * Stands in for the device's camera in tests: it records launches and leaves the outcome to the
 * test. The installed factory notes each new camera, so a test can reach it through last().
 */
#include "os/device/media/FakeCamera.h"

#include "rt/core/Class.h"

namespace os::device::media {

RT_DEFINE_CLASS(FakeCamera, "os.device.media::FakeCamera", b)
{
    b.base<DeviceCamera>();
}

namespace {
std::weak_ptr<FakeCamera>& lastMade()
{
    static std::weak_ptr<FakeCamera> made;
    return made;
}
} // namespace

void FakeCamera::install(bool supported)
{
    setProvider({[supported] { return supported; },
                 [] {
                     auto camera = rt::make<FakeCamera>();
                     // Noted weakly, so the test does not prolong the camera's life: last() is
                     // null once its owner has let go.
                     lastMade() = camera;
                     return std::shared_ptr<DeviceCamera>(camera);
                 }});
}

std::shared_ptr<FakeCamera> FakeCamera::last()
{
    return lastMade().lock();
}

void FakeCamera::launch(const QString& mediaType)
{
    m_calls << QStringLiteral("launch ") + mediaType;
}

} // namespace os::device::media
