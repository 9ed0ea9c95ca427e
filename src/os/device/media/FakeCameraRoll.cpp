/*
 * Stands in for the device's camera roll in tests, with a factory that notes each roll it makes
 * for last(). The note is weak, so the code under test alone decides how long a roll lives.
 */
#include "os/device/media/FakeCameraRoll.h"

#include "os/device/media/MediaPromise.h"
#include "rt/core/Class.h"

namespace os::device::media {

RT_DEFINE_CLASS(FakeCameraRoll, "os.device.media::FakeCameraRoll", b)
{
    b.base<CameraRoll>();
}

namespace {
std::weak_ptr<FakeCameraRoll>& lastMade()
{
    static std::weak_ptr<FakeCameraRoll> made;
    return made;
}
} // namespace

void FakeCameraRoll::install(bool supported)
{
    setProvider({[supported] { return supported; },
                 [] {
                     auto roll = rt::make<FakeCameraRoll>();
                     lastMade() = roll;
                     return std::shared_ptr<CameraRoll>(roll);
                 }});
}

std::shared_ptr<FakeCameraRoll> FakeCameraRoll::last()
{
    return lastMade().lock();
}

void FakeCameraRoll::pick(const QString& path)
{
    // The promise is synchronous and carries no data, so its open() reads the file at the path.
    reportSelect(rt::make<MediaPromise>(QStringLiteral("image"), path));
}

} // namespace os::device::media
