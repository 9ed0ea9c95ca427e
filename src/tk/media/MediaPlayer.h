#pragma once

#include "rt/events/EventDispatcher.h"
#include "tk/media/IMediaEngine.h"
#include "tk/media/MediaElement.h"

namespace tk {

// The toolkit's media player: it plays one media element through an
// engine (MediaEngineFactory's unless one is given) and reports, as
// MediaEvent with itself as source, each new state
// ("mediaPlayerStateChange"), playing position ("currentTimeChange"),
// duration ("durationChange") and loading progress ("bytesLoadedChange").
//
// Giving it media asks the element's loader for the stream and starts
// loading it; with `autoPlay` (the default) it plays once loaded. A stream
// the loader cannot open ends in "playbackError" on the next turn of the
// loop, its reason logged, as the engine's own failures do. Values hold
// until the engine reports new ones.
//
// The player owns its engine and keeps its media element.
class MediaPlayer : public rt::EventDispatcher, private IMediaEngine::Client {
    RT_OBJECT
public:
    static inline const QString UNINITIALIZED = QStringLiteral("uninitialized");
    static inline const QString LOADING = QStringLiteral("loading");
    static inline const QString READY = QStringLiteral("ready");
    static inline const QString PLAYING = QStringLiteral("playing");
    static inline const QString PAUSED = QStringLiteral("paused");
    static inline const QString BUFFERING = QStringLiteral("buffering");
    static inline const QString PLAYBACK_ERROR = QStringLiteral("playbackError");

    // The framework's buffer time, in seconds.
    static constexpr double DEFAULT_BUFFER_TIME = 0.1;

    explicit MediaPlayer(IMediaEnginePtr engine = nullptr);
    ~MediaPlayer() override;

    const MediaElementPtr& media() const { return m_media; }
    void setMedia(const MediaElementPtr& media);

    const QString& state() const { return m_state; }
    double currentTime() const { return m_currentTime; }
    double duration() const { return m_duration; }
    double bytesLoaded() const { return m_bytesLoaded; }
    double bytesTotal() const { return m_bytesTotal; }
    bool paused() const { return m_state == PAUSED; }
    bool playing() const { return m_state == PLAYING || m_state == BUFFERING; }
    // Loaded media that the engine says may seek.
    bool canSeek() const;
    bool canLoad() const { return m_media != nullptr; }

    bool autoPlay() const { return m_autoPlay; }
    void setAutoPlay(bool autoPlay) { m_autoPlay = autoPlay; }
    double bufferTime() const { return m_bufferTime; }
    void setBufferTime(double seconds) { m_bufferTime = seconds; }

    void play();
    void pause();
    // May raise the engine's failure.
    void stop();
    void seek(double seconds);

    const IMediaEnginePtr& engine() const { return m_engine; }

private:
    void engineState(const QString& state) override;
    void engineTime(double seconds) override;
    void engineDuration(double seconds) override;
    void engineBytes(double loaded, double total) override;
    void engineSeekable(bool seekable) override { m_seekable = seekable; }
    void engineFrame(const QImage& frame) override;
    void engineError(const QString& reason) override;

    void dispatchMediaEvent(const QString& type, double time = 0, double bytes = 0);

    IMediaEnginePtr m_engine;
    MediaElementPtr m_media;
    QString m_state = UNINITIALIZED;
    double m_currentTime = 0;
    double m_duration = 0;
    double m_bytesLoaded = 0;
    double m_bytesTotal = 0;
    bool m_seekable = false;
    bool m_autoPlay = true;
    double m_bufferTime = DEFAULT_BUFFER_TIME;
};

using MediaPlayerPtr = std::shared_ptr<MediaPlayer>;

} // namespace tk
