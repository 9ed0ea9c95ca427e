/*
 * Lets the user pick a picture through the file chooser and passes the outcome on as a camera roll
 * event. install() registers a factory for such rolls. browseForImage() opens the chooser on
 * picturesFolder(), and its callback turns the returned rows into a single select or cancel.
 */
#include "os/device/media/ChooserCameraRoll.h"

#include "os/device/Device.h"
#include "os/device/media/MediaPromise.h"
#include "os/device/persistence/FileManager.h"
#include "os/ui/control/file/controller/FileManager.h"
#include "os/ui/control/file/vo/FileSelectionVO.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/storage/File.h"

#include <QDir>

namespace os::device::media {

RT_DEFINE_CLASS(ChooserCameraRoll, "os.device.media::ChooserCameraRoll", b)
{
    b.base<CameraRoll>();
}

using ui::control::file::controller::FileManager;

void ChooserCameraRoll::install()
{
    setProvider({nullptr, [] { return std::shared_ptr<CameraRoll>(rt::make<ChooserCameraRoll>()); }});
}

QString ChooserCameraRoll::picturesFolder()
{
    const QString pictures = Device::fileManager()->userDirectory()->nativePath();
    // Made relative to the storage root, with a leading slash: for a root of /data/app and
    // pictures in /data/app/user the result is "/user".
    return u'/' + QDir(rt::ApplicationStorage::directory()).relativeFilePath(pictures);
}

void ChooserCameraRoll::browseForImage()
{
    const auto self = std::static_pointer_cast<ChooserCameraRoll>(shared_from_this());
    FileManager::openFilesView(
        rt::Value(rt::Array::fromStrings({QString()})),
        [self](const rt::ArrayListPtr& rows) {
            // A null list, or rows without an image, falls through to the cancel below; the return
            // after the first image keeps it to one report.
            for (int i = 0; rows && i < rows->length(); ++i) {
                const auto row = rows->getItemAt(i).as<ui::control::file::vo::FileSelectionVO>();
                const rt::FilePtr file = row ? row->file() : nullptr;
                if (file && FileManager::getFileMediaType(file->name()) == QStringLiteral("image")) {
                    self->reportSelect(rt::make<MediaPromise>(QStringLiteral("image"), file->nativePath()));
                    return;
                }
            }
            self->reportCancel();
        },
        rt::Value(picturesFolder()));
}

} // namespace os::device::media
