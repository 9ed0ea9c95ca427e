#pragma once

#include "os/ui/media/MediaManager.h"

#include <QByteArray>

namespace rt {
class File;
}

namespace os::device::media {

class CameraRoll;
class DeviceCamera;
class MediaPromise;

// The media manager of a device (Surface.mediaManager and
// Device.mediaManager on mobile and desktop): it opens the device's camera
// and camera roll, records from the microphone, and stores what it gets as
// files of the device file manager.
//
// - launchCamera(type): with no camera, logs "camera not supported" and
//   sets `cameraState` "unsupported"; otherwise a new camera is launched,
//   its error is raised again on the manager ("error", the camera's text),
//   and what it took is stored in `userDirectory` and raised as
//   "cameraComplete" (an asynchronous promise once its data are there).
// - browseGallery(): with no camera roll, logs "camera roll not supported"
//   and sets `galleryState` "unsupported"; otherwise the pick is copied into
//   `tempDirectory` and the copy raised as "galleryComplete", so that a
//   later deleteTempFile of it never reaches the user's own picture.
// - startMicrophone()/stopMicrophone(): with no audio input, logs
//   "microphone not supported" and sets `microphoneState` "unsupported";
//   otherwise `micRecorder` records, "recording" while samples arrive, and
//   stopMicrophone stores the WAV in `userDirectory` ("recorded") and raises
//   "microphoneComplete" before it returns.
// Cancelling raises nothing. Each completion is an ActionEvent whose data is
// the stored rt::File and whose context is its request's token
// (requestToken). A capture that cannot be stored is logged and raised
// as "error" with the file system's text, never as a completion.
//
// Names: the camera's own file name (its last segment) when it reports a
// usable one; otherwise "image" or "video", the time stamp, and ".jpg",
// ".mov" on iOS or ".3gp" elsewhere; recordings "SND", the stamp, ".wav".
// The stamp is the local time's year, month from 0, weekday from Sunday 0,
// hours, minutes and seconds, without leading zeros or separators. A name
// already taken in the directory gets "-1", "-2", ... before its extension:
// a capture never overwrites another.
//
// One per process (getInstance), kept until exit. It keeps the camera or
// roll it opened last and the asynchronous promises it waits for.
class DeviceMediaManager : public ui::media::MediaManager {
    RT_OBJECT
public:
    static inline const QString ERROR = QStringLiteral("error");

    DeviceMediaManager();
    ~DeviceMediaManager() override;

    static std::shared_ptr<DeviceMediaManager> getInstance();

    ui::media::IMediaPlayerPtr createNativeMediaPlayer() const override;

    void launchCamera(const QString& mediaType = QStringLiteral("image")) override;
    void browseGallery() override;
    void startMicrophone() override;
    void stopMicrophone() override;

    // The time stamp of the wall-clock time `ms` (since 1970) in local time.
    static QString timeStamp(double ms);

private:
    void cameraComplete(const rt::EventPtr& event, int token);
    void cameraError(const rt::EventPtr& event);
    void gallerySelect(const rt::EventPtr& event, int token);
    void recording(const rt::EventPtr& event);
    void recorded(const rt::EventPtr& event);

    // When the promise's data are there, at once or later: `then` with it.
    void whenComplete(const std::shared_ptr<MediaPromise>& promise,
                      std::function<void(const std::shared_ptr<MediaPromise>&)> then);
    // Stores the promised media in `directory`; null (logged, "error"
    // raised) when that fails.
    std::shared_ptr<rt::File> storeMedia(const std::shared_ptr<MediaPromise>& promise,
                                         const std::shared_ptr<rt::File>& directory, bool process);
    // Writes the bytes under the name, or the first free "-n" form of it.
    std::shared_ptr<rt::File> store(const QByteArray& bytes, const std::shared_ptr<rt::File>& directory,
                                    const QString& name);
    void storeFailed(const QString& what, const QString& text);
    // The picture processing step: the bytes as they are.
    static QByteArray processImage(const QByteArray& bytes) { return bytes; }
    static QString mediaName(const QString& mediaType, const QString& reported);

    std::shared_ptr<DeviceCamera> m_camera;
    std::shared_ptr<CameraRoll> m_cameraRoll;
    bool m_listeningToRecorder = false;
};

using DeviceMediaManagerPtr = std::shared_ptr<DeviceMediaManager>;

} // namespace os::device::media
