/*
 * Adapts the base picture display to the chat by overriding its hooks: which skin to use, where
 * copies go, which copy paths are accepted and how the viewer opens. Loading stays with the base
 * class and is only held back when there is no file server. The chat's skin and viewer classes are
 * registered here too, as they add no behaviour to their bases.
 */
#include "os/ui/collaboration/view/ImageContentDisplay.h"

#include "os/ui/collaboration/file/controller/FileManager.h"
#include "os/ui/collaboration/view/CoverLayer.h"
#include "os/ui/collaboration/view/ImageContentDisplaySkin.h"
#include "os/ui/collaboration/view/ImageView.h"
#include "os/ui/control/file/controller/FileUploadController.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"

namespace os::ui::collaboration::view {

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
    // Either address is enough to go on: the display's own or the one the upload controller
    // supplies.
    if (fileServerURL().isEmpty() && control::file::controller::FileUploadController::getFileServerURL().isNull()) {
        // No address to load from: the broken picture, and nothing sent.
        setSource(rt::Value::null());
        // Clearing the source first drops any earlier picture, so it does not stay up behind the
        // failure. The return keeps the base class from starting a load.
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
    const auto viewer = rt::make<ImageView>();
    // The viewer takes its address from the `url` of an item record, so the plain address is
    // wrapped in one, and it is set before the viewer is handed to the cover layer.
    viewer->setImageItem(rt::Value(rt::PlainObject::create({{QStringLiteral("url"), rt::Value(address)}})));
    CoverLayer::open(rt::toValue(viewer));
}

} // namespace os::ui::collaboration::view
