#include "os/ui/collaboration/view/ImageContentDisplay.h"

#include "os/ui/Surface.h"
#include "os/ui/collaboration/file/controller/FileManager.h"
#include "os/ui/collaboration/view/ImageContentDisplaySkin.h"
#include "os/ui/collaboration/view/ImageView.h"
#include "os/ui/control/file/controller/FileUploadController.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/log/Log.h"
#include "tk/core/Application.h"

namespace os::ui::collaboration::view {

namespace {

const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("ImageContentDisplay"));
    return l;
}

} // namespace

RT_DEFINE_CLASS(ImageContentDisplay, "os.ui.collaboration.view::ImageContentDisplay", b)
{
    b.base<control::ImageContentDisplay>();
}

RT_DEFINE_CLASS(ImageContentDisplaySkin, "os.ui.collaboration.view::ImageContentDisplaySkin", b)
{
    b.base<control::ImageContentDisplaySkin>();
}

RT_DEFINE_CLASS(ImageView, "os.ui.collaboration.view::ImageView", b)
{
    b.base<control::ImageView>();
}

ImageContentDisplaySkin::ImageContentDisplaySkin() = default;
ImageContentDisplaySkin::~ImageContentDisplaySkin() = default;
ImageView::ImageView() = default;
ImageView::~ImageView() = default;

ImageContentDisplay::ImageContentDisplay() = default;
ImageContentDisplay::~ImageContentDisplay() = default;

rt::Value ImageContentDisplay::defaultSkinClass() const
{
    return ImageContentDisplaySkin::staticClass().value();
}

void ImageContentDisplay::setImageSource()
{
    if (fileServerURL().isEmpty() && control::file::controller::FileUploadController::getFileServerURL().isNull()) {
        // No address to load from: the broken picture, and nothing sent.
        setSource(rt::Value::null());
        failLoad(NO_FILE_SERVER);
        return;
    }
    control::ImageContentDisplay::setImageSource();
}

QString ImageContentDisplay::copyDirectory() const
{
    return file::controller::FileManager::getUserDirectory();
}

bool ImageContentDisplay::acceptsCopyPath(const QString& path) const
{
    return file::controller::FileManager::isPlainPath(path);
}

void ImageContentDisplay::openViewer(const QString& address)
{
    const auto application = Surface::application();
    const rt::Value cover = application ? application->readProperty(QStringLiteral("coverGroup")) : rt::Value();
    const auto manager = Surface::viewManager();
    if (!cover.isObject() || !manager) {
        logger().warn(QStringLiteral("no cover layer to show {0} in"), address);
        return;
    }
    const auto viewer = rt::make<ImageView>();
    viewer->setImageItem(rt::Value(rt::PlainObject::create({{QStringLiteral("url"), rt::Value(address)}})));
    manager->open(rt::toValue(viewer), cover);
}

} // namespace os::ui::collaboration::view
