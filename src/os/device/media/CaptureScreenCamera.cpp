/*
 * Runs one capture screen per launch and translates its three outcomes, a result, an error text or
 * a cancel, into the reports of the camera base class.
 */
#include "os/device/media/CaptureScreenCamera.h"

#include "os/device/media/MediaPromise.h"
#include "rt/core/Class.h"
#include "rt/core/WeakRef.h"
#include "tk/core/Application.h"
#include "tk/media/CameraCapture.h"

namespace os::device::media {

RT_DEFINE_CLASS(CaptureScreenCamera, "os.device.media::CaptureScreenCamera", b)
{
    b.base<DeviceCamera>();
}

CaptureScreenCamera::CaptureScreenCamera() = default;
CaptureScreenCamera::~CaptureScreenCamera() = default;

void CaptureScreenCamera::install()
{
    // The availability test is handed over as a function and not called here, so installing does
    // not itself look for a camera.
    setProvider({&tk::CameraCapture::isAvailable,
                 [] { return std::shared_ptr<DeviceCamera>(rt::make<CaptureScreenCamera>()); }});
}

void CaptureScreenCamera::launch(const QString& mediaType)
{
    const auto application = tk::Application::topLevelApplication();
    tk::StageRoot* stage = application ? application->stage() : nullptr;
    if (!stage) {
        reportError(QStringLiteral("no screen to show the camera on"));
        return;
    }
    // The camera owns the capture and the capture holds these handlers; a strong reference in them
    // would form a cycle that keeps both alive. An outcome that arrives after the camera is gone
    // is dropped.
    const rt::WeakRef<CaptureScreenCamera> self(this);
    // A further launch replaces the earlier capture, which is destroyed by this assignment before
    // the new screen opens.
    m_capture = std::make_unique<tk::CameraCapture>(
        tk::CameraCapture::Handlers{[self](const QString& type, const QByteArray& bytes, const QString& file) {
                                        if (const auto camera = self.lock())
                                            camera->reportComplete(rt::make<MediaPromise>(type, file, false, bytes));
                                    },
                                    [self](const QString& text) {
                                        if (const auto camera = self.lock())
                                            camera->reportError(text);
                                    },
                                    [self] {
                                        if (const auto camera = self.lock())
                                            camera->reportCancel();
                                    }});
    m_capture->open(stage, mediaType);
}

} // namespace os::device::media
