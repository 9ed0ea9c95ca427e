/*
 * Holds the one installed camera provider and turns the outcomes of concrete cameras into events.
 * create() asks isSupported() first, so a provider's make runs only when a camera is there.
 */
#include "os/device/media/DeviceCamera.h"

#include "rt/core/Class.h"
#include "rt/events/DataEvent.h"
#include "rt/events/ErrorEvent.h"

namespace os::device::media {

RT_DEFINE_CLASS(DeviceCamera, "os.device.media::DeviceCamera", b)
{
    b.base<rt::EventDispatcher>();
}

namespace {
DeviceCamera::Provider& provider()
{
    static DeviceCamera::Provider installed;
    return installed;
}
} // namespace

DeviceCamera::DeviceCamera() = default;
DeviceCamera::~DeviceCamera() = default;

bool DeviceCamera::isSupported()
{
    const Provider& p = provider();
    // Without make there is no camera, whatever supported says; with make but no supported
    // function the camera counts as present.
    return p.make && (!p.supported || p.supported());
}

std::shared_ptr<DeviceCamera> DeviceCamera::create()
{
    return isSupported() ? provider().make() : nullptr;
}

void DeviceCamera::setProvider(Provider p)
{
    provider() = std::move(p);
}

void DeviceCamera::reportComplete(const std::shared_ptr<rt::Object>& promise)
{
    // The promise travels as the event's data, where DeviceMediaManager::cameraComplete() casts it
    // back to a MediaPromise.
    dispatchEvent(rt::make<rt::DataEvent>(COMPLETE, false, false, rt::Value(promise)));
}

void DeviceCamera::reportError(const QString& text)
{
    dispatchEvent(rt::make<rt::ErrorEvent>(rt::ErrorEvent::ERROR, false, false, text));
}

void DeviceCamera::reportCancel()
{
    dispatchEvent(rt::make<rt::Event>(CANCEL));
}

} // namespace os::device::media
