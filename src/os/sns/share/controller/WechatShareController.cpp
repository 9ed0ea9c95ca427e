/*
 * Shares to the scene in shareTo, as plain text or as a link with a thumbnail. A link share runs
 * in steps: fetch the picture, compress it, send it, delete the file that compressing wrote, then
 * call done(). A failed fetch or compression skips the send but still leads to done(), while a
 * text share takes no hold() and needs no done().
 */
#include "os/sns/share/controller/WechatShareController.h"

#include "os/device/extension/sns/SnsContext.h"
#include "os/sns/util/FileManager.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/core/WeakRef.h"
#include "rt/events/PropertyNotifier.h"
#include "rt/log/Log.h"
#include "rt/storage/File.h"
#include "tk/graphics/BitmapData.h"

#include <QImage>

namespace os::sns::share::controller {

using device::extension::sns::SnsContext;

RT_DEFINE_CLASS(WechatShareController, "os.sns.share.controller::WechatShareController", b)
{
    b.base<core::ShareController>().property("shareTo", &WechatShareController::shareTo,
                                             &WechatShareController::setShareTo);
}

namespace {
const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("WechatShareController"));
    return l;
}

void removeCompressed(const rt::Value& written)
{
    const auto file = written.as<rt::File>();
    if (!file)
        return;
    // An error here must not reach the callers, because they still have to call done() after the
    // clean-up; a file that cannot be deleted costs only a warning.
    try {
        util::FileManager::removeFile(file);
    } catch (const rt::Error& e) {
        logger().warn(QStringLiteral("the compressed picture stays: {0}"), e.message());
    }
}
} // namespace

WechatShareController::WechatShareController() : m_shareTo(SnsContext::WXSceneTimeline) {}

WechatShareController::~WechatShareController() = default;

void WechatShareController::setShareTo(int scene)
{
    rt::PropertyNotifier::propertyChange(*this, m_shareTo, scene, QStringLiteral("shareTo"));
}

void WechatShareController::doShare()
{
    if (isTextShare()) {
        SnsContext::instance()->sendText(m_shareTo, field(QStringLiteral("content")));
        return;
    }
    hold();
    const rt::WeakRef<WechatShareController> self(this);
    util::FileManager::getImageBitmapData(
        field(QStringLiteral("imageURL")), rt::Value::null(),
        [self](const rt::Value&, const QImage& picture) {
            // Without a controller there is nobody to send for, so the compression and its file
            // are avoided.
            if (!self.lock())
                return;
            util::FileManager::compressImage(
                picture,
                [self](const rt::Value& written, const QImage& compressed) {
                    if (const auto guard = self.lock())
                        guard->send(compressed);
                    // Outside the guard, so the file is removed even when the controller has died
                    // meanwhile. The controller is locked again just for done(), so no strong
                    // reference is held here during the deletion.
                    removeCompressed(written);
                    if (const auto guard = self.lock())
                        guard->done();
                },
                [self](const rt::Value& written) {
                    removeCompressed(written);
                    if (const auto guard = self.lock())
                        guard->done();
                });
        },
        [self](const rt::Value&) {
            if (const auto guard = self.lock())
                guard->done();
        });
}

void WechatShareController::send(const QImage& thumbnail)
{
    // The scene and the texts are read only now, after download and compression, so a shareTo
    // changed while waiting decides where the link goes.
    SnsContext::instance()->sendUrl(m_shareTo, field(QStringLiteral("title")), field(QStringLiteral("content")),
                                    field(QStringLiteral("pageURL")), rt::toValue(rt::make<tk::BitmapData>(thumbnail)));
}

} // namespace os::sns::share::controller
