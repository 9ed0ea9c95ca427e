/*
 * Stands between a media element and an engine: calls from above go down to the engine, and the
 * engine's reports come back through the private client methods. Each report is compared with the
 * stored value, stored, and only then dispatched, so listeners that read the player already see
 * the new value. Setting media drives the whole path, from the loader's stream to the engine's
 * load and play.
 */
#include "tk/media/MediaPlayer.h"

#include "rt/core/Class.h"
#include "rt/log/Logger.h"
#include "rt/loop/Loop.h"
#include "tk/media/MediaEngineFactory.h"
#include "tk/media/MediaEvent.h"
#include "tk/media/NetLoader.h"

namespace tk {

RT_DEFINE_CLASS(MediaPlayer, "tk.media::MediaPlayer", b)
{
    b.base<rt::EventDispatcher>()
        .property("state", &MediaPlayer::state)
        .property("currentTime", &MediaPlayer::currentTime)
        .property("duration", &MediaPlayer::duration)
        .property("bytesLoaded", &MediaPlayer::bytesLoaded)
        .property("bytesTotal", &MediaPlayer::bytesTotal)
        .property("paused", &MediaPlayer::paused)
        .property("playing", &MediaPlayer::playing)
        .property("canSeek", &MediaPlayer::canSeek)
        .property("canLoad", &MediaPlayer::canLoad)
        .property("autoPlay", &MediaPlayer::autoPlay, &MediaPlayer::setAutoPlay)
        .property("bufferTime", &MediaPlayer::bufferTime, &MediaPlayer::setBufferTime)
        .property("media", &MediaPlayer::media, &MediaPlayer::setMedia)
        .method("play", &MediaPlayer::play)
        .method("pause", &MediaPlayer::pause)
        .method("stop", &MediaPlayer::stop)
        .method("seek", &MediaPlayer::seek);
}

namespace {
const rt::Logger& log()
{
    static const rt::Logger logger = rt::Log::getLogger(QStringLiteral("MediaPlayer"));
    return logger;
}
} // namespace

MediaPlayer::MediaPlayer(IMediaEnginePtr engine) : m_engine(engine ? std::move(engine) : MediaEngineFactory::create())
{
    m_engine->setClient(this);
}

MediaPlayer::~MediaPlayer()
{
    // The engine is shared through engine() and may outlive the player, so its raw client pointer
    // is cleared. This comes before unload(), whose reports would otherwise reach a player being
    // destroyed.
    m_engine->setClient(nullptr);
    if (m_media)
        m_engine->unload();
}

void MediaPlayer::setMedia(const MediaElementPtr& media)
{
    if (media == m_media)
        return;
    m_media = media;
    // What the engine said about the previous media must not allow a seek in the new one;
    // engineSeekable() sets this again.
    m_seekable = false;
    if (!media) {
        m_engine->unload();
        engineState(UNINITIALIZED);
        return;
    }
    // An element without a loader gets a plain one for this call.
    const NetLoaderPtr loader = media->loader() ? media->loader() : rt::make<NetLoader>();
    const NetLoader::NetStream stream = loader->createNetStream(media->resource());
    if (!stream.error.isEmpty()) {
        m_engine->unload();
        // The failure waits for the next turn so that setMedia() returns first. If other media was
        // set meanwhile, the comparison drops the stale failure.
        rt::Loop::callLater(this, [this, media, reason = stream.error] {
            if (m_media == media)
                engineError(reason);
        });
        return;
    }
    // The order counts: QtMediaEngine ignores play() until load() has marked it loaded.
    m_engine->load(stream.url, media->isVideo());
    if (m_autoPlay)
        m_engine->play();
}

bool MediaPlayer::canSeek() const
{
    // While loading, or after a failure, seeks are ignored even if the engine has reported the
    // media seekable.
    return m_media && m_seekable &&
           (m_state == READY || m_state == PLAYING || m_state == PAUSED || m_state == BUFFERING);
}

void MediaPlayer::play()
{
    if (m_media)
        m_engine->play();
}

void MediaPlayer::pause()
{
    if (m_media)
        m_engine->pause();
}

void MediaPlayer::stop()
{
    m_engine->stop();
}

void MediaPlayer::seek(double seconds)
{
    if (canSeek())
        m_engine->seek(seconds);
}

void MediaPlayer::engineState(const QString& state)
{
    // Engines may repeat a state freely, as QtMediaEngine does when two Qt signals lead to the
    // same one; listeners hear of changes only.
    if (state == m_state)
        return;
    m_state = state;
    if (willTrigger(MediaEvent::MEDIA_PLAYER_STATE_CHANGE))
        dispatchEvent(rt::makeEvent<MediaEvent>(MediaEvent::MEDIA_PLAYER_STATE_CHANGE, m_state));
}

void MediaPlayer::engineTime(double seconds)
{
    if (seconds == m_currentTime)
        return;
    m_currentTime = seconds;
    dispatchMediaEvent(MediaEvent::CURRENT_TIME_CHANGE, seconds);
}

void MediaPlayer::engineDuration(double seconds)
{
    if (seconds == m_duration)
        return;
    m_duration = seconds;
    dispatchMediaEvent(MediaEvent::DURATION_CHANGE, seconds);
}

void MediaPlayer::engineBytes(double loaded, double total)
{
    if (loaded == m_bytesLoaded && total == m_bytesTotal)
        return;
    m_bytesLoaded = loaded;
    m_bytesTotal = total;
    // The event carries the loaded amount alone. A change of the total also sends it, and
    // listeners read the total from bytesTotal().
    dispatchMediaEvent(MediaEvent::BYTES_LOADED_CHANGE, 0, loaded);
}

void MediaPlayer::engineFrame(const QImage& frame)
{
    if (m_media && m_media->isVideo())
        m_media->setFrame(frame);
}

void MediaPlayer::engineError(const QString& reason)
{
    // The reason goes only to the log; the event says just "playbackError". A second failure in
    // that state is logged without another event.
    log().warn(QStringLiteral("playback failed: {0}"), reason);
    engineState(PLAYBACK_ERROR);
}

void MediaPlayer::dispatchMediaEvent(const QString& type, double time, double bytes)
{
    if (willTrigger(type))
        dispatchEvent(rt::makeEvent<MediaEvent>(type, QString(), time, bytes));
}

} // namespace tk
