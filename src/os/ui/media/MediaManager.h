#pragma once

#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "os/kernel/net/transport/IPeerTransport.h"
#include "os/ui/media/IMediaManager.h"

namespace os::ui::media {

// The user-interface layer's media manager: the one the application plays,
// records and publishes through while the device layer brings no subclass.
//
// Players: `streamingMediaPlayer` and `nativeMediaPlayer` are made on first
// read by their factory methods (here both a new MediaPlayer, so the native
// one is a second streaming player); getMediaPlayer() gives the streaming
// one whatever the selector; `mediaPlayer` is getMediaPlayer()'s on first
// read until another is set (none set makes the next read take it again).
// `micRecorder` is a MicRecorder over WavEncoder(1) made on first read. Each
// property announces a change as "propertyChange".
//
// The camera, gallery and microphone operations do nothing here: the
// device layer's subclass fills them (startMicrophone/stopMicrophone with
// "microphoneComplete" before stopMicrophone returns).
//
// Publishing (publishCamera, publishMicrophone) goes over the streaming
// transport handed to `transport` (none is built in: then it logs and does
// nothing). The manager keeps the current connection and stream; a new
// publication closes the one before. The server reaches the manager only
// through a RemoteCallGate that lets "onBWDone", "onMetaData",
// "onFCSubscribe" and "close" pass.
//
// Lifetime. getInstance() makes it on first call; the process keeps it, and
// it keeps its players, its recorder and its publication.
class MediaManager : public kernel::event::OnDemandEventDispatcher, public virtual IMediaManager {
    RT_OBJECT
public:
    static inline const QString CAMERA_COMPLETE = QStringLiteral("cameraComplete");
    static inline const QString GALLERY_COMPLETE = QStringLiteral("galleryComplete");
    static inline const QString MICROPHONE_COMPLETE = QStringLiteral("microphoneComplete");
    static inline const QString RECORDING = QStringLiteral("recording");
    static inline const QString RECORDED = QStringLiteral("recorded");
    static inline const QString IMAGE = QStringLiteral("image");
    static inline const QString VIDEO = QStringLiteral("video");
    static inline const QString UNSUPPORTED = QStringLiteral("unsupported");
    static inline const QString COPYRIGHT = QStringLiteral("ZARN.Media");
    // The names the streaming server may call on the manager.
    static inline const QStringList SERVER_CALLS = {QStringLiteral("onBWDone"), QStringLiteral("onMetaData"),
                                                    QStringLiteral("onFCSubscribe"), QStringLiteral("close")};

    MediaManager();
    ~MediaManager() override;

    static std::shared_ptr<MediaManager> getInstance();

    IMediaPlayerPtr streamingMediaPlayer() const override;
    void setStreamingMediaPlayer(const IMediaPlayerPtr& player) override;
    IMediaPlayerPtr nativeMediaPlayer() const override;
    void setNativeMediaPlayer(const IMediaPlayerPtr& player) override;
    IMediaPlayerPtr mediaPlayer() const override;
    void setMediaPlayer(const IMediaPlayerPtr& player) override;
    IMediaPlayerPtr getMediaPlayer(const rt::Value& selector = rt::Value::null()) const override;
    virtual IMediaPlayerPtr createStreamingMediaPlayer() const;
    virtual IMediaPlayerPtr createNativeMediaPlayer() const;
    std::shared_ptr<MicRecorder> micRecorder() const override;
    void setMicRecorder(const std::shared_ptr<MicRecorder>& recorder) override;
    QString microphoneState() const override { return m_microphoneState; }
    void setMicrophoneState(const QString& state) override;
    QString galleryState() const override { return m_galleryState; }
    void setGalleryState(const QString& state) override;
    QString cameraState() const override { return m_cameraState; }
    void setCameraState(const QString& state) override;

    const kernel::net::transport::IPeerTransportPtr& transport() const { return m_transport; }
    void setTransport(const kernel::net::transport::IPeerTransportPtr& transport) { m_transport = transport; }

    void publishCamera(const QString& url, const QString& stream, const QString& type = {}, const QString& camera = {},
                       int microphone = -1) override;
    void publishMicrophone(const QString& url, const QString& stream, const QString& type = {},
                           int microphone = -1) override;
    int requestToken() const override { return m_requestToken; }
    void launchCamera(const QString& mediaType = QStringLiteral("image")) override;
    void browseGallery() override;
    void startMicrophone() override;
    void stopMicrophone() override;

    // What the streaming server calls (through the gate only).
    void onBWDone(const rt::ValueList& args);
    void onMetaData(const rt::Value& info);
    void onFCSubscribe(const rt::Value& info);
    void close(const rt::ValueList& args);

    // The publication under way, for whoever watches it.
    const kernel::net::transport::IConnectionPtr& connection() const { return m_connection; }
    const kernel::net::transport::IStreamPtr& stream() const { return m_stream; }

protected:
    // The token of a new camera or gallery request.
    int nextRequestToken() { return ++m_requestToken; }

private:
    struct Publication {
        QString stream;
        QString type;
        QString camera;
        int microphone = -1;
        bool withCamera = false;
    };
    void connectFor(const QString& url, Publication publication);
    void connectionStatus(const rt::EventPtr& event);
    void publish();
    void closePublication();

    mutable IMediaPlayerPtr m_streamingMediaPlayer;
    mutable IMediaPlayerPtr m_nativeMediaPlayer;
    mutable IMediaPlayerPtr m_mediaPlayer;
    mutable std::shared_ptr<MicRecorder> m_micRecorder;
    QString m_microphoneState;
    QString m_galleryState;
    QString m_cameraState;
    kernel::net::transport::IPeerTransportPtr m_transport;
    kernel::net::transport::IConnectionPtr m_connection;
    kernel::net::transport::IStreamPtr m_stream;
    Publication m_publication;
    int m_requestToken = 0;
};

using MediaManagerPtr = std::shared_ptr<MediaManager>;

} // namespace os::ui::media
