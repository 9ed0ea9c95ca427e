/*
 * Loads, stores and describes files for the controls layer, with no state of its own beyond a name
 * counter and the store of copy records. Loading runs through loadBytes: getFileByteArray passes
 * its bytes on and getImageBitmapData decodes them first. compressImage chains the pieces: it
 * encodes in memory, writes through saveFile, then reads the result back through
 * getImageBitmapData. getUserFiles builds on getUserDirectory, whose leading "/" it has to drop
 * before asking the storage. setCopySource and isCopyOf meet in one shared object keyed by storage
 * path, so both need the path spelled the same way.
 */
#include "os/ui/control/file/controller/FileManager.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/control/file/view/FileListView.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/PlainObject.h"
#include "rt/dates/Date.h"
#include "rt/events/Event.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/log/Log.h"
#include "rt/loop/Loop.h"
#include "rt/net/HttpClient.h"
#include "rt/net/HttpLoader.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/storage/SharedObject.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QUrl>

#include <cmath>
#include <initializer_list>

namespace os::ui::control::file::controller {

namespace {

const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("FileManager"));
    return l;
}

constexpr int JPEG_QUALITY = 10;
// Names the shared object for both copy methods; under another name the records written so far
// would not be found.
const QString COPIES_STORE = QStringLiteral("localCopies");

// Calls `done(true, bytes)` or `done(false, {})` from a later turn.
void loadBytes(const QString& url, std::function<void(bool, const QByteArray&)> done)
{
    const QUrl address(url);
    // True only for the "file" scheme: a bare path such as "/a/b.jpg" has no scheme and goes to
    // the HTTP loader.
    if (address.isLocalFile()) {
        // The read waits for a later turn so that a local file, like a remote one, never calls
        // back inside the caller's own call. The lambda owns the path and the callback because
        // both locals are gone by then.
        rt::Loop::callLater([path = address.toLocalFile(), done = std::move(done)] {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                done(false, {});
                return;
            }
            const QByteArray bytes = file.readAll();
            // readAll returns whatever it got before an error, so the error state decides, not the
            // length: an empty file is a success with no bytes.
            done(file.error() == QFileDevice::NoError, bytes);
        });
        return;
    }
    rt::HttpRequest request;
    request.url = url;
    const rt::HttpLoaderPtr loader = rt::HttpLoader::create();
    // The loader keeps itself alive until its last event; the listeners
    // hold it only weakly through their capture.
    const std::weak_ptr<rt::HttpLoader> weak = loader;
    // Three listeners need the one callback, so it is moved into shared storage once instead of
    // being copied into each of them.
    const auto shared = std::make_shared<std::function<void(bool, const QByteArray&)>>(std::move(done));
    loader->addEventListener(rt::Event::COMPLETE, rt::Listener::function([weak, shared](const rt::EventPtr&) {
                                 if (const auto l = weak.lock())
                                     (*shared)(true, l->data());
                             }));
    for (const QString& failure : {rt::IOErrorEvent::IO_ERROR, rt::SecurityErrorEvent::SECURITY_ERROR})
        loader->addEventListener(
            failure, rt::Listener::function([shared](const rt::EventPtr&) { (*shared)(false, QByteArray()); }));
    // Started last, when the listeners for success and for both failures are in place.
    loader->load(request);
}

QString compressedName()
{
    // Two pictures of one millisecond get two names.
    static qint64 lastMs = -1;
    static int sameMs = 0;
    const auto ms = static_cast<qint64>(rt::Date::currentTime());
    // Counts up within one millisecond and falls back to 0 at the next: calls at 5, 5, 5, 6 give
    // "5.jpg", "5-1.jpg", "5-2.jpg", "6.jpg".
    sameMs = ms == lastMs ? sameMs + 1 : 0;
    lastMs = ms;
    return sameMs == 0 ? QStringLiteral("%1.jpg").arg(ms) : QStringLiteral("%1-%2.jpg").arg(ms).arg(sameMs);
}

QString lastPiece(const QString& text, QChar separator)
{
    // lastIndexOf gives -1 without a separator, and the + 1 turns that into 0, the whole text. A
    // text ending in the separator gives an empty piece.
    return text.mid(text.lastIndexOf(separator) + 1);
}

// Tenths of bytes / unit, the half going up, exactly for whole byte counts.
QString withUnit(double bytes, double unit, const char* suffix)
{
    double tenths = 0;
    // Below 9.0e15 a double still holds every whole number exactly and the cast to qint64 cannot
    // overflow. Fractions, larger values, infinity and NaN take the floating-point branch.
    if (bytes == std::floor(bytes) && std::fabs(bytes) < 9.0e15) {
        const auto whole = static_cast<qint64>(bytes);
        const auto step = static_cast<qint64>(unit / 10);
        // Integer division after adding half a step. For "K" a step is 100 bytes: 1249 gives 1299
        // / 100 = 12, "1.2K", and 1250 gives 1300 / 100 = 13, "1.3K". The - 1 on the negative side
        // makes halves go up there too: -1250 gives -(1299 / 100) = -12, "-1.2K".
        tenths = static_cast<double>(whole >= 0 ? (whole + step / 2) / step : -((-whole + step / 2 - 1) / step));
    } else {
        tenths = std::floor(bytes / unit * 10 + 0.5);
    }
    return QString::number(tenths / 10, 'f', 1) + QLatin1String(suffix);
}

} // namespace

rt::Value FileManager::saveFile(const QString& path, const QByteArray& byteArray)
{
    try {
        // A refused path yields no file; the throw below sends it through the same catch as a
        // failed write, so both are logged and end in null.
        const rt::FilePtr file = rt::File::inStorage(path);
        if (!file)
            throw rt::IOError(QStringLiteral("Cannot write %1: the path leaves the storage").arg(path));
        file->write(byteArray);
        return rt::Value(rt::PlainObject::create({{QStringLiteral("file"), rt::Value(file)}}));
    } catch (const rt::Error& error) {
        logger().warn(QStringLiteral("saveFile ioError"));
        logger().debug(QStringLiteral("{0}"), error.message());
        return rt::Value::null();
    }
}

rt::FilePtr FileManager::savedFile(const rt::Value& record)
{
    // Accepts the null record of a failed save, which lets compressImage nest the two calls and
    // test only the file.
    return record.isNullish() ? nullptr : record.get(QStringLiteral("file")).as<rt::File>();
}

bool FileManager::fileExits(const QString& path)
{
    const rt::FilePtr file = rt::File::inStorage(path);
    return file && file->exists();
}

void FileManager::getFileByteArray(const QString& url, const rt::Value& parameters, BytesCallback result,
                                   FaultCallback fault)
{
    // At most one callback runs. A success without a result callback stays silent and does not
    // fall through to the fault callback.
    loadBytes(url,
              [parameters, result = std::move(result), fault = std::move(fault)](bool ok, const QByteArray& bytes) {
                  if (ok && result)
                      result(parameters, bytes);
                  else if (!ok && fault)
                      fault(parameters);
              });
}

void FileManager::getImageBitmapData(const QString& url, const rt::Value& parameters, BitmapCallback result,
                                     FaultCallback fault)
{
    loadBytes(url,
              [parameters, result = std::move(result), fault = std::move(fault)](bool ok, const QByteArray& bytes) {
                  // A failed load becomes a null picture as well, so from here on isNull alone
                  // separates success from failure.
                  const QImage bitmap = ok ? QImage::fromData(bytes) : QImage();
                  if (!bitmap.isNull() && result)
                      result(parameters, bitmap);
                  else if (bitmap.isNull() && fault)
                      fault(parameters);
              });
}

void FileManager::compressImage(const QImage& bitmap, BitmapCallback result, FaultCallback fault)
{
    // The outer lambda may hold `fault` by reference because it is used only during this call; the
    // inner one copies it, since it runs after the call has returned.
    const auto failLater = [&fault] {
        if (fault)
            rt::Loop::callLater([fault] { fault(rt::Value::null()); });
    };
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(JPEG_QUALITY);
    // The checks run left to right: the buffer is opened only for a real picture and written only
    // once open. Encoding into memory first means a failed encoding leaves no file in the storage.
    if (bitmap.isNull() || !buffer.open(QIODevice::WriteOnly) || !writer.write(bitmap)) {
        failLater();
        return;
    }
    const rt::FilePtr file = savedFile(saveFile(COMPRESSED_IMAGE_FOLDER + u'/' + compressedName(), jpeg));
    if (!file) {
        failLater();
        return;
    }
    // The file travels as `parameters`, which is how the result callback receives it. If reading
    // back or decoding fails, the fault callback gets the file too, not null.
    getImageBitmapData(file->url(), rt::Value(file), std::move(result), std::move(fault));
}

QString FileManager::getFileName(const QString& path)
{
    return lastPiece(path, u'/');
}

QString FileManager::getFileExtension(const QString& name)
{
    return lastPiece(name, u'.');
}

rt::ArrayPtr FileManager::getUserFiles(const QString& folder, const rt::Value& base)
{
    const QString from = base.toBoolean() ? base.toString() : getUserDirectory();
    // The parts are joined without a separator, so `folder` brings its own "/": base "/a/b" with
    // folder "/c" gives "a/b/c" once the first character is dropped.
    const rt::FilePtr directory = rt::File::inStorage((from + folder).mid(1));
    // Null means there is no such folder; an existing but empty one gives an empty array.
    if (!directory || !directory->isDirectory())
        return nullptr;
    rt::ValueList entries;
    for (const rt::FilePtr& entry : directory->getDirectoryListing())
        entries.push_back(rt::Value(entry));
    return rt::Array::create(std::move(entries));
}

QString FileManager::getUserDirectory()
{
    const auto controller = mvc::ApplicationController::getInstance();
    // Without a controller the principal is null too, so the user becomes SHARED_USER while name
    // and domain go in as empty text.
    const rt::Value principal = controller ? controller->principal() : rt::Value::null();
    const QString user = principal.isNullish() ? SHARED_USER : principal.get(QStringLiteral("name")).toString();
    return u'/' + rt::ApplicationStorage::pathComponent(controller ? controller->name() : QString()) + u'/' +
           rt::ApplicationStorage::pathComponent(controller ? controller->domain() : QString()) + u'/' +
           rt::ApplicationStorage::pathComponent(user);
}

void FileManager::removeFile(const rt::FilePtr& file)
{
    // A null file is ignored, so savedFile's result can be passed straight in.
    if (file)
        file->deleteFile();
}

QString FileManager::getFileMediaType(const QString& name)
{
    struct Rule {
        std::initializer_list<const char*> marks;
        const char* type;
    };
    // The order decides when a name carries several marks: "mp3-cover.png" is an "image" because
    // that row is searched first.
    static const Rule rules[] = {
        {{"jpg", "png", "gif", "bmp"}, "image"},
        {{"wav", "mp3"}, "voice"},
        {{"mp4", "avi", "mov"}, "video"},
    };
    const QString lower = name.toLower();
    for (const Rule& rule : rules)
        for (const char* mark : rule.marks)
            if (lower.contains(QLatin1String(mark)))
                return QString::fromLatin1(rule.type);
    return QStringLiteral("file");
}

QString FileManager::formatSize(double bytes)
{
    // The limit is tested before rounding and belongs to the smaller unit: 1000000 bytes are
    // "1000.0K", 1000001 are "1.0M". There is no unit below K, so 40 bytes read "0.0K".
    if (bytes / 1000 <= 1000)
        return withUnit(bytes, 1e3, "K");
    if (bytes / 1e6 <= 1000)
        return withUnit(bytes, 1e6, "M");
    return withUnit(bytes, 1e9, "G");
}

void FileManager::openFilesView(const rt::Value& path,
                                std::function<void(const std::shared_ptr<rt::ArrayList>&)> filesSelectedfunction,
                                const rt::Value& userDirectory)
{
    const auto view = rt::make<view::FileListView>();
    view->setActionLabel(QStringLiteral("选择"));
    view->setFilePath(path);
    view->setUserDirectory(userDirectory);
    const auto manager = Surface::viewManager();
    if (!manager) {
        // On this path the callback is not called, now or later; the log line is the only sign.
        logger().error(QStringLiteral("openFilesView: no view manager, no chooser"));
        return;
    }
    manager->open(rt::toValue(view), rt::Value(mvc::ViewManager::APPLICATION));
    view->addEventListener(
        view::FileListView::FILES_SELECTED,
        rt::Listener::function([callback = std::move(filesSelectedfunction)](const rt::EventPtr& event) {
            // The cast is unchecked, so whatever raises FILES_SELECTED must raise an ActionEvent.
            const auto selected = std::static_pointer_cast<kernel::event::ActionEvent>(event);
            // The manager is looked up afresh, as the choice may come long after opening. The view
            // comes from the event's target: capturing it would make the view hold itself through
            // its own listener.
            if (const auto manager = Surface::viewManager())
                manager->close(rt::toValue(event->target()));
            if (callback)
                callback(selected->data().as<rt::ArrayList>());
        }));
}

void FileManager::setCopySource(const QString& path, const QString& remoteURL)
{
    rt::SharedObject::getLocal(COPIES_STORE)->data()->set(path, rt::Value(remoteURL));
}

bool FileManager::isCopyOf(const QString& path, const QString& remoteURL)
{
    // Records outlive their files, since removeFile does not touch the store, so the file itself
    // is checked first.
    if (!fileExits(path))
        return false;
    const rt::Value source = rt::SharedObject::getLocal(COPIES_STORE)->data()->get(path);
    // A path that was never recorded gives no string and so counts as no copy.
    return source.isString() && source.stringValue() == remoteURL;
}

} // namespace os::ui::control::file::controller
