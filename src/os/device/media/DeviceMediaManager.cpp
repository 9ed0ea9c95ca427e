/*
 * Turns what the camera, the gallery and the microphone deliver into stored files and completion
 * events. Camera and gallery requests take the same path: a token is drawn, a source is created
 * and held in a member, and its event brings a MediaPromise to whenComplete(), which hands it to
 * storeMedia() once the data are there. Recordings need no promise and go from the recorder's
 * output straight to store(). Both routes meet in store(), which finds a free name and throws when
 * it cannot write; its callers catch the rt::Error and raise ERROR in place of a completion.
 */
#include "os/device/media/DeviceMediaManager.h"

#include "os/device/Device.h"
#include "os/device/media/CameraRoll.h"
#include "os/device/media/DeviceCamera.h"
#include "os/device/media/MediaPromise.h"
#include "os/device/media/NativeMediaPlayer.h"
#include "os/device/persistence/FileManager.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/media/MicRecorder.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/core/KeepAlive.h"
#include "rt/core/Singletons.h"
#include "rt/dates/Date.h"
#include "rt/events/DataEvent.h"
#include "rt/events/ErrorEvent.h"
#include "rt/log/Logger.h"
#include "rt/storage/File.h"
#include "tk/media/Microphone.h"

#include <QDateTime>

namespace os::device::media {

RT_DEFINE_CLASS(DeviceMediaManager, "os.device.media::DeviceMediaManager", b)
{
    b.base<ui::media::MediaManager>().staticMethod(
        "getInstance", [](const rt::ValueList&) { return rt::toValue(DeviceMediaManager::getInstance()); });
}

namespace {

const rt::Logger& log()
{
    static const rt::Logger logger = rt::Log::getLogger(QStringLiteral("DeviceMediaManager"));
    return logger;
}

// The last segment of a reported path; empty when nothing usable is left.
QString lastSegment(const QString& path)
{
    // Both separators count, whatever the platform: "DCIM/a.jpg" and "DCIM\a.jpg" give "a.jpg".
    // Without a separator the cut is -1 and the whole text is the name; a trailing one leaves an
    // empty name.
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const QString name = path.mid(cut + 1).trimmed();
    // The directory names "." and ".." would not name a file inside the target directory, so they
    // count as no name and mediaName() makes one up.
    return name == QStringLiteral(".") || name == QStringLiteral("..") ? QString() : name;
}

QString stampNow()
{
    return DeviceMediaManager::timeStamp(rt::Date::currentTime());
}

} // namespace

DeviceMediaManager::DeviceMediaManager() = default;
DeviceMediaManager::~DeviceMediaManager() = default;

std::shared_ptr<DeviceMediaManager> DeviceMediaManager::getInstance()
{
    static std::shared_ptr<DeviceMediaManager> instance;
    if (!instance) {
        instance = rt::make<DeviceMediaManager>();
        // The reset empties the static pointer, and the null check above lets a later
        // getInstance() build a new manager.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

ui::media::IMediaPlayerPtr DeviceMediaManager::createNativeMediaPlayer() const
{
    return rt::make<NativeMediaPlayer>();
}

QString DeviceMediaManager::timeStamp(double ms)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ms)).toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    // QDate counts months from 1 and weekdays from Monday 1 to Sunday 7, hence the -1 and the % 7.
    // A Sunday in March at 14:07:09 gives the year, then "2", "0", "14", "7" and "9". The day of
    // the month is not part of it, so stamps can repeat; store() keeps the file names apart.
    return QString::number(date.year()) + QString::number(date.month() - 1) + QString::number(date.dayOfWeek() % 7) +
           QString::number(time.hour()) + QString::number(time.minute()) + QString::number(time.second());
}

QString DeviceMediaManager::mediaName(const QString& mediaType, const QString& reported)
{
    // The reported name is taken with its own extension; the media type decides the extension only
    // for a name made up here.
    if (const QString own = lastSegment(reported); !own.isEmpty())
        return own;
    const bool video = mediaType == VIDEO;
    const QString extension = !video                        ? QStringLiteral(".jpg")
                              : Device::os() == Device::IOS ? QStringLiteral(".mov")
                                                            : QStringLiteral(".3gp");
    return (video ? VIDEO : IMAGE) + stampNow() + extension;
}

void DeviceMediaManager::launchCamera(const QString& mediaType)
{
    // Drawn before the camera is looked for and captured by the listener below, so a result that
    // comes after a newer request still carries its own token.
    const int token = nextRequestToken();
    const std::shared_ptr<DeviceCamera> camera = DeviceCamera::create();
    if (!camera) {
        log().info(QStringLiteral("camera not supported"));
        setCameraState(UNSUPPORTED);
        return;
    }
    // The local pointer ends with this call, so the member is what keeps the camera alive until it
    // reports. It must be set before launch(); the next request replaces it.
    m_camera = camera;
    // The camera is this request's alone: its result carries the request's token.
    camera->addEventListener(DeviceCamera::COMPLETE, rt::Listener::function([this, token](const rt::EventPtr& event) {
                                 cameraComplete(event, token);
                             }));
    camera->addEventListener(rt::ErrorEvent::ERROR, rt::Listener(this, &DeviceMediaManager::cameraError));
    camera->launch(mediaType.isEmpty() ? IMAGE : mediaType);
}

void DeviceMediaManager::cameraError(const rt::EventPtr& event)
{
    dispatchEvent(event);
}

void DeviceMediaManager::cameraComplete(const rt::EventPtr& event, int token)
{
    const auto promise = std::static_pointer_cast<rt::DataEvent>(event)->data().as<MediaPromise>();
    if (!promise)
        return;
    // For a promise that is already complete this runs before whenComplete() returns, so the
    // completion event can be raised while the camera is still dispatching its own.
    whenComplete(promise, [this, token](const std::shared_ptr<MediaPromise>& done) {
        if (const auto file = storeMedia(done, Device::fileManager()->userDirectory(), true))
            dispatchEvent(rt::make<kernel::event::ActionEvent>(CAMERA_COMPLETE, rt::Value(file), rt::Value(token)));
    });
}

void DeviceMediaManager::browseGallery()
{
    const int token = nextRequestToken();
    const std::shared_ptr<CameraRoll> roll = CameraRoll::create();
    if (!roll) {
        log().info(QStringLiteral("camera roll not supported"));
        setGalleryState(UNSUPPORTED);
        return;
    }
    // Keeps the roll beyond this call. A newer request replaces it here, after which an older roll
    // lives only as long as something else holds it, as the chooser's callback does in
    // ChooserCameraRoll.
    m_cameraRoll = roll;
    roll->addEventListener(CameraRoll::SELECT, rt::Listener::function([this, token](const rt::EventPtr& event) {
                               gallerySelect(event, token);
                           }));
    roll->browseForImage();
}

void DeviceMediaManager::gallerySelect(const rt::EventPtr& event, int token)
{
    const auto promise = std::static_pointer_cast<rt::DataEvent>(event)->data().as<MediaPromise>();
    if (!promise)
        return;
    log().info(QStringLiteral("event.data.file.url = {0}"),
               promise->file().isEmpty() ? QString() : rt::File(promise->file()).url());
    // A copy on every system: the chooser's file is the user's own picture,
    // which a caller's later deleteTempFile must never reach.
    whenComplete(promise, [this, token](const std::shared_ptr<MediaPromise>& done) {
        if (const auto file = storeMedia(done, Device::fileManager()->tempDirectory(), false))
            dispatchEvent(rt::make<kernel::event::ActionEvent>(GALLERY_COMPLETE, rt::Value(file), rt::Value(token)));
    });
}

void DeviceMediaManager::whenComplete(const std::shared_ptr<MediaPromise>& promise,
                                      std::function<void(const std::shared_ptr<MediaPromise>&)> then)
{
    // A synchronous promise sends no event for its data, so waiting for one here would never end.
    if (promise->isComplete()) {
        then(promise);
        return;
    }
    // Held until its data come (or fail): nothing else keeps a promise.
    rt::KeepAlive::keep(promise);
    // The promise holds this listener, so a strong pointer in the lambda would make the promise
    // own itself. KeepAlive is the owner that can be released.
    const std::weak_ptr<MediaPromise> weak = promise;
    // Shared by the registrations for both events: whichever comes first sets it, and later events
    // of the promise are ignored, so the media are stored once and released once.
    auto answered = std::make_shared<bool>(false);
    const rt::Listener done = rt::Listener::bound(this, [this, weak, then, answered](const rt::EventPtr& event) {
        const auto held = weak.lock();
        if (!held || std::exchange(*answered, true))
            return;
        // The listener is registered for COMPLETE and ERROR only, so anything else is the error
        // event and the cast below holds.
        if (event->type() == MediaPromise::COMPLETE)
            then(held);
        else
            storeFailed(held->mediaType(), std::static_pointer_cast<rt::ErrorEvent>(event)->text());
        // Comes last, after the promise has been used; the local pointer still holds it until the
        // lambda returns.
        rt::KeepAlive::release(held.get());
    });
    promise->addEventListener(MediaPromise::COMPLETE, done);
    promise->addEventListener(rt::ErrorEvent::ERROR, done);
}

std::shared_ptr<rt::File> DeviceMediaManager::storeMedia(const std::shared_ptr<MediaPromise>& promise,
                                                         const std::shared_ptr<rt::File>& directory, bool process)
{
    // Reading the promise and writing the file share one handler, so an unreadable source and a
    // failed write end alike: ERROR is raised, and the null result tells the caller to raise no
    // completion.
    try {
        QByteArray bytes = promise->open();
        if (process && promise->mediaType() == IMAGE)
            bytes = processImage(bytes);
        return store(bytes, directory, mediaName(promise->mediaType(), promise->file()));
    } catch (const rt::Error& error) {
        storeFailed(promise->mediaType(), error.message());
        return nullptr;
    }
}

std::shared_ptr<rt::File> DeviceMediaManager::store(const QByteArray& bytes, const std::shared_ptr<rt::File>& directory,
                                                    const QString& name)
{
    // Thrown rather than returned as null, so that it reaches the same handlers as a failed write.
    if (!directory)
        throw rt::IOError(QStringLiteral("no directory to store ") + name + QStringLiteral(" in"));
    const qsizetype dot = name.lastIndexOf(u'.');
    // Only a dot after the first character starts an extension: "a.b.jpg" splits into "a.b" and
    // ".jpg", while ".jpg" is all stem and would become ".jpg-1".
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    auto file = rt::File::create(directory->nativePath() + u'/' + name);
    // Each try starts again from the stem, so suffixes do not pile up: with "a.jpg" and "a-1.jpg"
    // present the result is "a-2.jpg".
    for (int n = 1; file->exists(); ++n)
        file = rt::File::create(directory->nativePath() + u'/' + stem + u'-' + QString::number(n) + extension);
    Device::fileManager()->writeFileBytes(rt::Value(file), rt::ByteArray::create(bytes));
    return file;
}

void DeviceMediaManager::storeFailed(const QString& what, const QString& text)
{
    log().error(QStringLiteral("the {0} was not stored: {1}"), what, text);
    dispatchEvent(rt::make<rt::ErrorEvent>(ERROR, false, false, text));
}

void DeviceMediaManager::startMicrophone()
{
    const auto recorder = micRecorder();
    // The system is asked for a microphone only when the recorder has none of its own.
    if (!recorder->microphone() && !tk::Microphone::getMicrophone()) {
        log().info(QStringLiteral("microphone not supported"));
        setMicrophoneState(UNSUPPORTED);
        return;
    }
    recorder->addEventListener(ui::media::MicRecorder::RECORDING, rt::Listener(this, &DeviceMediaManager::recording));
    recorder->addEventListener(ui::media::MicRecorder::COMPLETE, rt::Listener(this, &DeviceMediaManager::recorded));
    // Set only once the listeners are attached; stopMicrophone() relies on it to know that there
    // is something to stop and detach.
    m_listeningToRecorder = true;
    recorder->start();
}

void DeviceMediaManager::stopMicrophone()
{
    // Clears the flag while testing it, so a stop without a started recording, or a second stop in
    // a row, does nothing.
    if (!std::exchange(m_listeningToRecorder, false))
        return;
    const auto recorder = micRecorder();
    // The listeners must still be attached here: the recorder completes during stop(), and
    // recorded() then stores the file before this method returns.
    recorder->stop();
    recorder->removeEventListener(ui::media::MicRecorder::RECORDING,
                                  rt::Listener(this, &DeviceMediaManager::recording));
    recorder->removeEventListener(ui::media::MicRecorder::COMPLETE, rt::Listener(this, &DeviceMediaManager::recorded));
}

void DeviceMediaManager::recording(const rt::EventPtr& /*event*/)
{
    setMicrophoneState(RECORDING);
}

void DeviceMediaManager::recorded(const rt::EventPtr& /*event*/)
{
    // Set before the file is written, so the state reads RECORDED even when storing fails and
    // ERROR follows.
    setMicrophoneState(RECORDED);
    const auto output = micRecorder()->output();
    try {
        // A recorder without output gives empty bytes, which are stored like any others.
        const auto file = store(output ? output->data() : QByteArray(), Device::fileManager()->userDirectory(),
                                QStringLiteral("SND") + stampNow() + QStringLiteral(".wav"));
        dispatchEvent(rt::make<kernel::event::ActionEvent>(MICROPHONE_COMPLETE, rt::Value(file)));
    } catch (const rt::Error& error) {
        storeFailed(QStringLiteral("recording"), error.message());
    }
}

} // namespace os::device::media
