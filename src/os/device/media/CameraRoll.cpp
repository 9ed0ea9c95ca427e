/*
 * Routes camera roll requests to one process-wide provider and gives subclasses the two events
 * that end a browse.
 */
#include "os/device/media/CameraRoll.h"

#include "rt/core/Class.h"
#include "rt/events/DataEvent.h"

namespace os::device::media {

RT_DEFINE_CLASS(CameraRoll, "os.device.media::CameraRoll", b)
{
    b.base<rt::EventDispatcher>();
}

namespace {
CameraRoll::Provider& provider()
{
    static CameraRoll::Provider installed;
    return installed;
}
} // namespace

CameraRoll::CameraRoll() = default;
CameraRoll::~CameraRoll() = default;

bool CameraRoll::supportsBrowseForImage()
{
    const Provider& p = provider();
    // A provider without a `supported` test counts as able; one without `make` never does, which
    // is what lets create() call `make` unchecked.
    return p.make && (!p.supported || p.supported());
}

std::shared_ptr<CameraRoll> CameraRoll::create()
{
    return supportsBrowseForImage() ? provider().make() : nullptr;
}

void CameraRoll::setProvider(Provider p)
{
    provider() = std::move(p);
}

void CameraRoll::reportSelect(const std::shared_ptr<rt::Object>& promise)
{
    // The promise travels as the event's data; neither event bubbles or can be cancelled here.
    dispatchEvent(rt::make<rt::DataEvent>(SELECT, false, false, rt::Value(promise)));
}

void CameraRoll::reportCancel()
{
    dispatchEvent(rt::make<rt::Event>(CANCEL));
}

} // namespace os::device::media
