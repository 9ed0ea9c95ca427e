#pragma once

#include "os/ui/media/IMediaPlayer.h"

namespace os::ui::media {

class MicRecorder;

// The contract of the process's media manager: the players it lends out,
// the microphone recorder, the camera, gallery and microphone operations
// (carried out by the device layer's subclass), and live publishing of the
// camera or the microphone to a streaming server.
class IMediaManager : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    ~IMediaManager() override = default;

    virtual IMediaPlayerPtr streamingMediaPlayer() const = 0;
    virtual void setStreamingMediaPlayer(const IMediaPlayerPtr& player) = 0;
    virtual IMediaPlayerPtr nativeMediaPlayer() const = 0;
    virtual void setNativeMediaPlayer(const IMediaPlayerPtr& player) = 0;
    virtual IMediaPlayerPtr mediaPlayer() const = 0;
    virtual void setMediaPlayer(const IMediaPlayerPtr& player) = 0;
    virtual IMediaPlayerPtr getMediaPlayer(const rt::Value& selector = rt::Value::null()) const = 0;
    virtual std::shared_ptr<MicRecorder> micRecorder() const = 0;
    virtual void setMicRecorder(const std::shared_ptr<MicRecorder>& recorder) = 0;
    virtual QString microphoneState() const = 0;
    virtual void setMicrophoneState(const QString& state) = 0;
    virtual QString galleryState() const = 0;
    virtual void setGalleryState(const QString& state) = 0;
    virtual QString cameraState() const = 0;
    virtual void setCameraState(const QString& state) = 0;

    virtual void publishCamera(const QString& url, const QString& stream, const QString& type = {},
                               const QString& camera = {}, int microphone = -1) = 0;
    virtual void publishMicrophone(const QString& url, const QString& stream, const QString& type = {},
                                   int microphone = -1) = 0;
    // Each camera or gallery request takes a new token, read here after the
    // call; its "cameraComplete" or "galleryComplete" carries that token as
    // its context, so a waiting caller can tell its own result from a result
    // somebody else asked for.
    virtual int requestToken() const = 0;
    virtual void launchCamera(const QString& mediaType = QStringLiteral("image")) = 0;
    virtual void browseGallery() = 0;
    virtual void startMicrophone() = 0;
    virtual void stopMicrophone() = 0;
};

using IMediaManagerPtr = std::shared_ptr<IMediaManager>;

} // namespace os::ui::media
