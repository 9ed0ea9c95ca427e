/*
 * Chooses between a stored copy and the remote address for a picture, and keeps the copy up to
 * date. setImageSource builds both addresses from the current properties, so these must be set
 * first; it shows the copy if its recorded source matches, else the remote picture while
 * FileManager fetches the bytes. The two ways a fetch ends, saveCopy and copyFailed, report
 * through localFileSaved, which the error handler and openImageView read later to tell which
 * address is in use. The inherited image's own events drive the sizing, the busy indicator and the
 * fallback.
 */
#include "os/ui/control/ImageContentDisplay.h"

#include "os/ui/Surface.h"
#include "os/ui/control/ImageContentDisplaySkin.h"
#include "os/ui/control/ImageView.h"
#include "os/ui/control/file/controller/FileManager.h"
#include "os/ui/control/file/controller/FileUploadController.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/core/WeakRef.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/log/Log.h"
#include "rt/storage/File.h"
#include "tk/controls/BusyIndicator.h"
#include "tk/events/MouseEvent.h"

namespace os::ui::control {

RT_DEFINE_CLASS(ImageContentDisplay, "os.ui.control::ImageContentDisplay", b)
{
    b.base<Image>()
        .property("fileServerURL", &ImageContentDisplay::fileServerURL, &ImageContentDisplay::setFileServerURL)
        .property("remoteURI", &ImageContentDisplay::remoteURI, &ImageContentDisplay::setRemoteURI)
        .property("localURI", &ImageContentDisplay::localURI, &ImageContentDisplay::setLocalURI)
        .property("userDirectory", &ImageContentDisplay::userDirectory, &ImageContentDisplay::setUserDirectory)
        .property("imagePortraitWidth", &ImageContentDisplay::imagePortraitWidth,
                  &ImageContentDisplay::setImagePortraitWidth)
        .property("imagePortraitHeight", &ImageContentDisplay::imagePortraitHeight,
                  &ImageContentDisplay::setImagePortraitHeight)
        .property("imageLandWidth", &ImageContentDisplay::imageLandWidth, &ImageContentDisplay::setImageLandWidth)
        .property("imageLandHeight", &ImageContentDisplay::imageLandHeight, &ImageContentDisplay::setImageLandHeight)
        .property("localFileSaved", &ImageContentDisplay::localFileSaved, &ImageContentDisplay::setLocalFileSaved)
        .property("localFilePath", &ImageContentDisplay::localFilePath)
        .method("setImageSource", &ImageContentDisplay::setImageSource)
        .method("openImageView", &ImageContentDisplay::openImageView);
}

namespace {
using file::controller::FileManager;

const QString BUSY_INDICATOR = QStringLiteral("busyIndicator");

const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("ImageContentDisplay"));
    return l;
}
} // namespace

ImageContentDisplay::ImageContentDisplay()
{
    declareSkinPart(BUSY_INDICATOR);
    setFillMode(QStringLiteral("scale"));
    // Scaled to fit its box with its proportions kept.
    setScaleMode(QStringLiteral("letterbox"));
    addEventListener(rt::Event::COMPLETE, rt::Listener(this, &ImageContentDisplay::image1_completeHandler));
    addEventListener(rt::IOErrorEvent::IO_ERROR, rt::Listener(this, &ImageContentDisplay::image1_ioErrorHandler));
    addEventListener(tk::MouseEvent::MOUSE_DOWN, rt::Listener(this, &ImageContentDisplay::pressed));
    addEventListener(tk::MouseEvent::MOUSE_UP, rt::Listener(this, &ImageContentDisplay::released));
    // Leaving counts as a release, since a button let go outside would otherwise leave the picture
    // dimmed.
    addEventListener(tk::MouseEvent::MOUSE_OUT, rt::Listener(this, &ImageContentDisplay::released));
}

ImageContentDisplay::~ImageContentDisplay() = default;

void ImageContentDisplay::setFileServerURL(const QString& url)
{
    assign(m_fileServerURL, url, QStringLiteral("fileServerURL"));
}

void ImageContentDisplay::setRemoteURI(const QString& uri)
{
    assign(m_remoteURI, uri, QStringLiteral("remoteURI"));
}

void ImageContentDisplay::setLocalURI(const QString& uri)
{
    assign(m_localURI, uri, QStringLiteral("localURI"));
}

void ImageContentDisplay::setUserDirectory(const rt::Value& directory)
{
    assign(m_userDirectory, directory, QStringLiteral("userDirectory"));
}

void ImageContentDisplay::setLocalFileSaved(bool saved)
{
    assign(m_localFileSaved, saved, QStringLiteral("localFileSaved"));
}

rt::Value ImageContentDisplay::defaultSkinClass() const
{
    return ImageContentDisplaySkin::staticClass().value();
}

std::shared_ptr<tk::BusyIndicator> ImageContentDisplay::busyIndicator() const
{
    return partAs<tk::BusyIndicator>(BUSY_INDICATOR);
}

QString ImageContentDisplay::copyDirectory() const
{
    // A directory that converts to false, such as null, gives way to the user directory of
    // FileManager.
    return m_userDirectory.toBoolean() ? m_userDirectory.toString() : FileManager::getUserDirectory();
}

QString ImageContentDisplay::localCopyPath() const
{
    // The first character is cut whatever it is, so copyDirectory has to start with "/". With
    // "/u", a localURI of "/pics" and a remoteURI of "a/b.png", the joined "/u/pics/b.png" becomes
    // "u/pics/b.png".
    return (copyDirectory() + m_localURI + u'/' + FileManager::getFileName(m_remoteURI)).mid(1);
}

QString ImageContentDisplay::remoteURL() const
{
    const QString server =
        m_fileServerURL.isEmpty() ? file::controller::FileUploadController::getFileServerURL() : m_fileServerURL;
    return server + u'/' + m_remoteURI;
}

void ImageContentDisplay::setImageSource()
{
    // Raised before any branch, so a fetch begun by an earlier call can no longer change
    // localFileSaved, even when this call keeps no copy.
    const std::uint64_t generation = ++m_shown;
    const QString remote = remoteURL();
    if (m_localURI.isEmpty()) {
        // Cleared first, so that the same address loads again.
        setSource(rt::Value::null());
        setSource(rt::Value(remote));
        return;
    }
    m_localFilePath = localCopyPath();
    // Null stands for a refused path, whether acceptsCopyPath or the storage itself turned it
    // down; both cases meet again below at the warning.
    const rt::FilePtr copy = acceptsCopyPath(m_localFilePath) ? rt::File::inStorage(m_localFilePath) : nullptr;
    if (copy && FileManager::isCopyOf(m_localFilePath, remote)) {
        setSource(rt::Value(copy->url()));
        setLocalFileSaved(true);
        return;
    }
    // The remote picture is requested at once and does not wait for the copy; the fetch below is a
    // separate request for the raw bytes.
    setSource(rt::Value(remote));
    if (!copy) {
        logger().warn(QStringLiteral("no local copy of {0}: the storage refuses {1}"), remote, m_localFilePath);
        setLocalFileSaved(false);
        return;
    }
    // The callbacks capture values and a weak reference, as the properties may have changed, or
    // the component gone, by the time the bytes arrive.
    const rt::WeakRef<ImageContentDisplay> self(this);
    const QString path = m_localFilePath;
    FileManager::getFileByteArray(
        remote, rt::Value(path),
        [self, generation, remote](const rt::Value& parameters, const QByteArray& bytes) {
            // The path handed in with the request comes back as the parameters, so the bytes go
            // where this call meant them to, not where m_localFilePath points by then.
            const QString path = parameters.toString();
            if (const auto display = self.lock()) {
                display->saveCopy(generation, path, remote, bytes);
            } else if (FileManager::savedFile(FileManager::saveFile(path, bytes))) {
                FileManager::setCopySource(path, remote);
            }
        },
        [self, generation](const rt::Value&) {
            if (const auto display = self.lock())
                display->copyFailed(generation);
        });
}

void ImageContentDisplay::saveCopy(std::uint64_t generation, const QString& path, const QString& remote,
                                   const QByteArray& bytes)
{
    // The file is written for an outdated request too; the generation guards just the flag. If
    // call 1 is answered after call 2, its copy is stored for later displays while localFileSaved
    // is left to call 2.
    const bool saved = FileManager::savedFile(FileManager::saveFile(path, bytes)) != nullptr;
    // The source is recorded after a successful write, because isCopyOf relies on that record to
    // accept the file.
    if (saved)
        FileManager::setCopySource(path, remote);
    if (generation == m_shown)
        setLocalFileSaved(saved);
}

void ImageContentDisplay::copyFailed(std::uint64_t generation)
{
    if (generation == m_shown)
        setLocalFileSaved(false);
}

void ImageContentDisplay::image1_completeHandler(const rt::EventPtr& /*event*/)
{
    // With the default sizes a 400 by 300 picture gives 160 by 120, and a 300 by 400 one gives 70
    // by 120. A square picture or a null one takes the second size as well.
    const QImage picture = bitmapData();
    const bool wide = !picture.isNull() && picture.width() > picture.height();
    setWidth(wide ? m_imagePortraitWidth : m_imageLandWidth);
    setHeight(wide ? m_imagePortraitHeight : m_imageLandHeight);
    hideBusyIndicator();
}

void ImageContentDisplay::image1_ioErrorHandler(const rt::EventPtr& /*event*/)
{
    if (m_localURI.isEmpty())
        return;
    // The flag doubles as the retry limit: it is lowered before the remote address is set, so if
    // that fails too, this branch is skipped and no loop starts.
    if (m_localFileSaved) {
        // A damaged copy: the network once more (the copy is not rewritten).
        setLocalFileSaved(false);
        setSource(rt::Value(remoteURL()));
    }
    hideBusyIndicator();
}

void ImageContentDisplay::hideBusyIndicator()
{
    // A skin without this part yields null. The indicator is also taken out of the layout, so that
    // it claims no room while invisible.
    if (const auto busy = busyIndicator()) {
        busy->setVisible(false);
        busy->setIncludeInLayout(false);
    }
}

void ImageContentDisplay::openImageView()
{
    QString address;
    const QString remote = remoteURL();
    // The path is worked out afresh and checked again, as the properties may have changed since
    // the copy was shown. If the check fails, the address stays empty and no viewer opens.
    if (m_localFileSaved) {
        m_localFilePath = localCopyPath();
        if (acceptsCopyPath(m_localFilePath) && FileManager::isCopyOf(m_localFilePath, remote))
            address = rt::File::inStorage(m_localFilePath)->url();
    } else {
        address = remote;
    }
    if (!address.isEmpty())
        openViewer(address);
}

void ImageContentDisplay::openViewer(const QString& address)
{
    // Without a view manager the request is dropped silently.
    const auto manager = Surface::viewManager();
    if (!manager)
        return;
    const auto view = rt::make<ImageView>();
    // The viewer receives an item object whose "url" field holds the address, not the bare string.
    view->setImageItem(rt::Value(rt::PlainObject::create({{QStringLiteral("url"), rt::Value(address)}})));
    manager->open(rt::toValue(view), rt::Value(mvc::ViewManager::APPLICATION));
}

void ImageContentDisplay::pressed(const rt::EventPtr& /*event*/)
{
    setAlpha(0.5);
}

void ImageContentDisplay::released(const rt::EventPtr& /*event*/)
{
    setAlpha(1);
}

} // namespace os::ui::control
