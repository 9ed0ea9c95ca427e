/*
 * Drives Qt's media player and translates its signals into client calls. Signals pass through
 * notify(), which skips them when no client is set; playback state and media status are merged
 * into one of the player's state words by reportTo(). The failed flag, shared by the signal
 * handlers, load() and play(), keeps an error from being overwritten until the next load.
 */
#include "tk/media/QtMediaEngine.h"

#include "tk/media/MediaEngineFactory.h"
#include "tk/media/MediaPlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

namespace tk {

QtMediaEngine::QtMediaEngine() : m_context(std::make_unique<QObject>())
{
    // The context object owns all three Qt objects and is the receiver of every connection, so
    // destroying it ends the handlers that capture this engine.
    m_player = new QMediaPlayer(m_context.get());
    m_output = new QAudioOutput(m_context.get());
    m_sink = new QVideoSink(m_context.get());
    m_player->setAudioOutput(m_output);

    // The reported state depends on both values, so a change of either works it out afresh.
    QObject::connect(m_player, &QMediaPlayer::playbackStateChanged, m_context.get(), [this] { report(); });
    QObject::connect(m_player, &QMediaPlayer::mediaStatusChanged, m_context.get(), [this] { report(); });
    QObject::connect(m_player, &QMediaPlayer::errorOccurred, m_context.get(),
                     [this](QMediaPlayer::Error, const QString& text) {
                         // Set before the client is told, so that status changes following the
                         // error cannot replace it with another state.
                         m_failed = true;
                         notify([&](Client& client) {
                             client.engineError(text.isEmpty() ? QStringLiteral("the engine failed") : text);
                         });
                     });
    QObject::connect(m_player, &QMediaPlayer::positionChanged, m_context.get(),
                     [this](qint64 ms) { notify([&](Client& client) { client.engineTime(ms / 1000.0); }); });
    QObject::connect(m_player, &QMediaPlayer::durationChanged, m_context.get(),
                     [this](qint64 ms) { notify([&](Client& client) { client.engineDuration(ms / 1000.0); }); });
    QObject::connect(m_player, &QMediaPlayer::bufferProgressChanged, m_context.get(), [this](float progress) {
        // Qt gives a share, not a size, so a progress of 0.25 goes out as 25 of 100.
        notify([&](Client& client) { client.engineBytes(progress * 100.0, 100.0); });
    });
    QObject::connect(m_player, &QMediaPlayer::seekableChanged, m_context.get(),
                     [this](bool seekable) { notify([&](Client& client) { client.engineSeekable(seekable); }); });
    QObject::connect(m_sink, &QVideoSink::videoFrameChanged, m_context.get(), [this](const QVideoFrame& frame) {
        if (frame.isValid())
            notify([&](Client& client) { client.engineFrame(frame.toImage()); });
    });
}

QtMediaEngine::~QtMediaEngine()
{
    // Cleared first, so signals sent by the stop below reach nobody.
    m_client = nullptr;
    m_player->stop();
}

void QtMediaEngine::install()
{
    MediaEngineFactory::setMaker([] { return std::make_shared<QtMediaEngine>(); });
}

bool QtMediaEngine::hasOutputDevice()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

void QtMediaEngine::failLater(const QString& reason)
{
    // The zero timer runs once control is back in the event loop, after load() has returned. It is
    // bound to the context, so an engine destroyed before then reports nothing.
    QTimer::singleShot(0, m_context.get(),
                       [this, reason] { notify([&](Client& client) { client.engineError(reason); }); });
}

void QtMediaEngine::load(const QUrl& url, bool video)
{
    // Reset before the source changes, or reportTo() would swallow the new media's states after an
    // earlier failure.
    m_failed = false;
    m_loaded = true;
    m_player->setVideoSink(video ? m_sink : nullptr);
    if (!hasOutputDevice()) {
        // Drops the previous source, so it cannot go on playing after this load has failed.
        m_player->setSource(QUrl());
        failLater(QStringLiteral("no audio output device"));
        return;
    }
    // Looked up at each load, so a change of the default device is taken up by the next one.
    m_output->setDevice(QMediaDevices::defaultAudioOutput());
    m_player->setSource(url);
}

void QtMediaEngine::unload()
{
    // Cleared before the stop, whose signals may lead a listener to call play(); that call is then
    // ignored.
    m_loaded = false;
    m_player->stop();
    m_player->setSource(QUrl());
}

void QtMediaEngine::play()
{
    if (m_loaded && !m_failed)
        m_player->play();
}

void QtMediaEngine::pause()
{
    m_player->pause();
}

void QtMediaEngine::stop()
{
    m_player->stop();
}

void QtMediaEngine::seek(double seconds)
{
    // Whole milliseconds, the rest cut off: 2.5 becomes 2500, and 1.2345 becomes 1234.
    m_player->setPosition(static_cast<qint64>(seconds * 1000));
}

// The player's seven words from Qt's playback state and media status.
void QtMediaEngine::report()
{
    notify([this](Client& client) { reportTo(client); });
}

void QtMediaEngine::reportTo(Client& client)
{
    if (m_failed)
        return;
    QString state;
    switch (m_player->mediaStatus()) {
    case QMediaPlayer::NoMedia:
        state = MediaPlayer::UNINITIALIZED;
        break;
    case QMediaPlayer::InvalidMedia:
        // When errorOccurred came first, the check above has already returned and the client is
        // not told again.
        m_failed = true;
        client.engineError(m_player->errorString().isEmpty() ? QStringLiteral("invalid media")
                                                             : m_player->errorString());
        return;
    case QMediaPlayer::LoadingMedia:
        // Play asked for during loading still reads as loading; only a pause shows through.
        state = m_player->playbackState() == QMediaPlayer::PausedState ? MediaPlayer::PAUSED : MediaPlayer::LOADING;
        break;
    case QMediaPlayer::StalledMedia:
    case QMediaPlayer::BufferingMedia:
        // Running short of data while playing is buffering, which MediaPlayer::playing() still
        // counts as playing.
        state = m_player->playbackState() == QMediaPlayer::PlayingState  ? MediaPlayer::BUFFERING
                : m_player->playbackState() == QMediaPlayer::PausedState ? MediaPlayer::PAUSED
                                                                         : MediaPlayer::LOADING;
        break;
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
    case QMediaPlayer::EndOfMedia:
        // At the end of the media, once playback has stopped, this gives ready, a state in which
        // the player still allows seeking.
        state = m_player->playbackState() == QMediaPlayer::PlayingState  ? MediaPlayer::PLAYING
                : m_player->playbackState() == QMediaPlayer::PausedState ? MediaPlayer::PAUSED
                                                                         : MediaPlayer::READY;
        break;
    }
    client.engineState(state);
}

} // namespace tk
