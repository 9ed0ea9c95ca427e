/*
 * Keeps the shared players and the recorder, made when first read, and publishes the camera or
 * microphone over a streaming connection. Publishing runs in two steps: connectFor stores what to
 * publish and opens the connection, and connectionStatus calls publish once the connection reports
 * success. One publication exists at a time, held in the connection and stream fields, and
 * closePublication ends it. Property setters go through ChangeNotifier, while the device
 * operations here do no device work.
 */
#include "os/ui/media/MediaManager.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/net/RemoteCallGate.h"
#include "os/kernel/net/transport/TransportEvent.h"
#include "os/ui/media/MediaPlayer.h"
#include "os/ui/media/MicRecorder.h"
#include "os/ui/media/audio/WavEncoder.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/core/Singletons.h"
#include "rt/log/Logger.h"

namespace os::ui::media {

namespace transport = kernel::net::transport;
using kernel::event::ChangeNotifier;

RT_DEFINE_CLASS(MediaManager, "os.ui.media::MediaManager", b)
{
    b.base<kernel::event::OnDemandEventDispatcher>()
        .implements<IMediaManager>()
        .staticMethod("getInstance", [](const rt::ValueList&) { return rt::toValue(MediaManager::getInstance()); })
        .property("streamingMediaPlayer", &MediaManager::streamingMediaPlayer, &MediaManager::setStreamingMediaPlayer)
        .property("nativeMediaPlayer", &MediaManager::nativeMediaPlayer, &MediaManager::setNativeMediaPlayer)
        .property("mediaPlayer", &MediaManager::mediaPlayer, &MediaManager::setMediaPlayer)
        .property("micRecorder", &MediaManager::micRecorder, &MediaManager::setMicRecorder)
        .property("microphoneState", &MediaManager::microphoneState, &MediaManager::setMicrophoneState)
        .property("galleryState", &MediaManager::galleryState, &MediaManager::setGalleryState)
        .property("cameraState", &MediaManager::cameraState, &MediaManager::setCameraState)
        .method("getMediaPlayer", &MediaManager::getMediaPlayer)
        .method("createStreamingMediaPlayer", &MediaManager::createStreamingMediaPlayer)
        .method("createNativeMediaPlayer", &MediaManager::createNativeMediaPlayer)
        .method("publishCamera", &MediaManager::publishCamera)
        .method("publishMicrophone", &MediaManager::publishMicrophone)
        .method("launchCamera", &MediaManager::launchCamera)
        .method("browseGallery", &MediaManager::browseGallery)
        .method("startMicrophone", &MediaManager::startMicrophone)
        .method("stopMicrophone", &MediaManager::stopMicrophone)
        .method("onBWDone",
                [](MediaManager& manager, const rt::ValueList& args) {
                    manager.onBWDone(args);
                    return rt::Value();
                })
        .method("onMetaData",
                [](MediaManager& manager, const rt::ValueList& args) {
                    // A call without arguments is passed on as an empty value, so the handler can
                    // be called either way.
                    manager.onMetaData(args.empty() ? rt::Value() : args.front());
                    return rt::Value();
                })
        .method("onFCSubscribe",
                [](MediaManager& manager, const rt::ValueList& args) {
                    manager.onFCSubscribe(args.empty() ? rt::Value() : args.front());
                    return rt::Value();
                })
        .method("close", [](MediaManager& manager, const rt::ValueList& args) {
            manager.close(args);
            return rt::Value();
        });
}

namespace {

const rt::Logger& log()
{
    static const rt::Logger logger = rt::Log::getLogger(QStringLiteral("MediaManager"));
    return logger;
}

// Writes arguments as one text for the log: 1 and "a" become "1,a", and an empty list becomes an
// empty text.
QString joined(const rt::ValueList& args)
{
    QStringList texts;
    for (const rt::Value& arg : args)
        texts << arg.toString();
    return texts.join(QStringLiteral(","));
}

constexpr auto STRICT = ChangeNotifier::Equality::Strict;

} // namespace

MediaManager::MediaManager() = default;

// The listener is bound to this object, and others may hold the connection longer, so it has to be
// removed before the object is gone.
MediaManager::~MediaManager()
{
    if (m_connection)
        m_connection->removeEventListener(transport::TransportEvent::STATUS,
                                          rt::Listener(this, &MediaManager::connectionStatus));
}

std::shared_ptr<MediaManager> MediaManager::getInstance()
{
    static std::shared_ptr<MediaManager> instance;
    if (!instance) {
        instance = rt::make<MediaManager>();
        // The callback handed over here drops the instance. The next getInstance then makes a new
        // manager and registers the callback again.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

// The player is made at the first read, without a change event. As the slot is tested for null,
// setting null makes the next read create a new player.
IMediaPlayerPtr MediaManager::streamingMediaPlayer() const
{
    if (!m_streamingMediaPlayer)
        m_streamingMediaPlayer = createStreamingMediaPlayer();
    return m_streamingMediaPlayer;
}

void MediaManager::setStreamingMediaPlayer(const IMediaPlayerPtr& player)
{
    ChangeNotifier::propertyChange(*this, m_streamingMediaPlayer, player, QStringLiteral("streamingMediaPlayer"),
                                   STRICT);
}

IMediaPlayerPtr MediaManager::nativeMediaPlayer() const
{
    if (!m_nativeMediaPlayer)
        m_nativeMediaPlayer = createNativeMediaPlayer();
    return m_nativeMediaPlayer;
}

void MediaManager::setNativeMediaPlayer(const IMediaPlayerPtr& player)
{
    ChangeNotifier::propertyChange(*this, m_nativeMediaPlayer, player, QStringLiteral("nativeMediaPlayer"), STRICT);
}

// Once filled, this slot keeps its player: a later setStreamingMediaPlayer does not change what is
// returned here, until setMediaPlayer sets another player or null.
IMediaPlayerPtr MediaManager::mediaPlayer() const
{
    if (!m_mediaPlayer)
        m_mediaPlayer = getMediaPlayer();
    return m_mediaPlayer;
}

void MediaManager::setMediaPlayer(const IMediaPlayerPtr& player)
{
    ChangeNotifier::propertyChange(*this, m_mediaPlayer, player, QStringLiteral("mediaPlayer"), STRICT);
}

// The selector is ignored and the native player is not considered; each call gives the shared
// streaming player.
IMediaPlayerPtr MediaManager::getMediaPlayer(const rt::Value& /*selector*/) const
{
    return streamingMediaPlayer();
}

IMediaPlayerPtr MediaManager::createStreamingMediaPlayer() const
{
    return rt::make<MediaPlayer>();
}

// Makes the same kind of player as the streaming one, but a separate object with its own state.
IMediaPlayerPtr MediaManager::createNativeMediaPlayer() const
{
    return rt::make<MediaPlayer>();
}

std::shared_ptr<MicRecorder> MediaManager::micRecorder() const
{
    if (!m_micRecorder)
        m_micRecorder = rt::make<MicRecorder>(rt::make<audio::WavEncoder>(1.0));
    return m_micRecorder;
}

void MediaManager::setMicRecorder(const std::shared_ptr<MicRecorder>& recorder)
{
    ChangeNotifier::propertyChange(*this, m_micRecorder, recorder, QStringLiteral("micRecorder"), STRICT);
}

void MediaManager::setMicrophoneState(const QString& state)
{
    ChangeNotifier::propertyChange(*this, m_microphoneState, state, QStringLiteral("microphoneState"), STRICT);
}

void MediaManager::setGalleryState(const QString& state)
{
    ChangeNotifier::propertyChange(*this, m_galleryState, state, QStringLiteral("galleryState"), STRICT);
}

void MediaManager::setCameraState(const QString& state)
{
    ChangeNotifier::propertyChange(*this, m_cameraState, state, QStringLiteral("cameraState"), STRICT);
}

// Takes a new token and does nothing else, so no result event follows from here. An override that
// does the work must also advance the token, or callers could not tell their result from an
// earlier one.
void MediaManager::launchCamera(const QString& /*mediaType*/)
{
    nextRequestToken();
}

void MediaManager::browseGallery()
{
    nextRequestToken();
}
void MediaManager::startMicrophone() {}
void MediaManager::stopMicrophone() {}

void MediaManager::publishCamera(const QString& url, const QString& stream, const QString& type, const QString& camera,
                                 int microphone)
{
    // The last value asks for a camera; publishMicrophone passes false there with an empty camera
    // name, and publish then looks for no camera.
    connectFor(url, {stream, type, camera, microphone, true});
}

void MediaManager::publishMicrophone(const QString& url, const QString& stream, const QString& type, int microphone)
{
    connectFor(url, {stream, type, QString(), microphone, false});
}

void MediaManager::connectFor(const QString& url, Publication publication)
{
    // The running publication ends before anything is checked, so a call that fails below still
    // stops it.
    closePublication();
    if (!m_transport) {
        log().error(QStringLiteral("nothing published to {0}: no streaming transport is built in"), url);
        return;
    }
    // Stored before connecting, because publish reads it when the success status arrives.
    m_publication = std::move(publication);
    m_connection = m_transport->createConnection();
    if (!m_connection) {
        log().error(QStringLiteral("nothing published to {0}: the transport made no connection"), url);
        return;
    }
    // Listening starts before connect, so a status reported during that call is not missed.
    m_connection->addEventListener(transport::TransportEvent::STATUS,
                                   rt::Listener(this, &MediaManager::connectionStatus));
    m_connection->connect(url);
    // The server's calls go to a gate built over this manager and the SERVER_CALLS list, not to
    // the manager directly.
    m_connection->setClient(rt::make<kernel::net::RemoteCallGate>(toValue().toObject(), SERVER_CALLS));
}

// Logs each transport status but publishes on success alone. The stream test keeps a second
// success from publishing twice, and the target test ignores an event from a connection that has
// since been replaced.
void MediaManager::connectionStatus(const rt::EventPtr& event)
{
    const auto status = std::dynamic_pointer_cast<transport::TransportEvent>(event);
    if (!status)
        return;
    log().info(QStringLiteral("connection status: {0}"), transport::TransportEvent::codeName(status->code));
    if (status->code == transport::TransportEvent::Code::ConnectSuccess && !m_stream &&
        event->target().get() == dynamic_cast<rt::Object*>(m_connection.get()))
        publish();
}

// Gets the devices before creating a stream, so a missing one ends the attempt with nothing sent.
// Then it attaches the sources, publishes and describes the stream.
void MediaManager::publish()
{
    const Publication& p = m_publication;
    transport::ICameraPtr camera = p.withCamera ? m_transport->getCamera(p.camera) : nullptr;
    const transport::IMicrophonePtr microphone = m_transport->getMicrophone(p.microphone);
    // The microphone is required for camera publications too. When both devices are missing, the
    // log names the camera.
    if ((p.withCamera && !camera) || !microphone) {
        log().error(QStringLiteral("nothing published as {0}: the device has no {1}"), p.stream,
                    p.withCamera && !camera ? QStringLiteral("camera") : QStringLiteral("microphone"));
        closePublication();
        return;
    }
    transport::ICamera::Settings settings;
    if (camera) {
        settings.bandwidth = 90000;
        settings.quality = 90;
        settings.width = 320;
        settings.height = 240;
        settings.fps = 30;
        settings.favorArea = true;
        settings.keyFrameInterval = 15;
        camera->configure(settings);
        // The settings are read back because a camera may not take on exactly what was asked; the
        // metadata below then reports the values in use.
        settings = camera->currentSettings();
    }
    m_stream = m_connection->createStream(transport::IConnection::SERVER_MODE);
    if (camera)
        m_stream->attachCamera(camera);
    m_stream->attachAudio(microphone);
    m_stream->publish(p.stream, p.type);

    auto metadata = rt::PlainObject::create({{"codec", m_stream->videoCodec()}});
    // Picture values are written for a camera publication alone; a microphone publication would
    // otherwise report the defaults of an unused settings record.
    if (camera) {
        metadata->writeProperty(QStringLiteral("fps"), rt::Value(settings.fps));
        metadata->writeProperty(QStringLiteral("bandwith"), rt::Value(settings.bandwidth));
        metadata->writeProperty(QStringLiteral("height"), rt::Value(settings.height));
        metadata->writeProperty(QStringLiteral("width"), rt::Value(settings.width));
        metadata->writeProperty(QStringLiteral("keyFrameInterval"), rt::Value(settings.keyFrameInterval));
    }
    metadata->writeProperty(QStringLiteral("copyright"), rt::Value(COPYRIGHT));
    // Sent after publish, as the message travels on the published stream. By streaming convention
    // @setDataFrame has the server keep the onMetaData values and give them to viewers who join
    // later.
    m_stream->send(QStringLiteral("@setDataFrame"), {rt::Value(QStringLiteral("onMetaData")), rt::Value(metadata)});
}

// Ends the stream before the connection it was created from, and does nothing when neither exists.
// Each member is emptied before its object is closed, so code called back meanwhile finds no
// publication, and the local pointer keeps the object alive until the call returns. That matters
// when publish fails inside the connection's own status event.
void MediaManager::closePublication()
{
    if (const transport::IStreamPtr stream = std::exchange(m_stream, nullptr))
        stream->dispose();
    if (const transport::IConnectionPtr connection = std::exchange(m_connection, nullptr)) {
        // Removed before close, so the status caused by closing does not come back to this
        // manager.
        connection->removeEventListener(transport::TransportEvent::STATUS,
                                        rt::Listener(this, &MediaManager::connectionStatus));
        connection->close();
    }
}

void MediaManager::onBWDone(const rt::ValueList& args)
{
    log().info(QStringLiteral("onBWDone: {0}"), joined(args));
}

void MediaManager::onMetaData(const rt::Value& /*info*/) {}

void MediaManager::onFCSubscribe(const rt::Value& /*info*/)
{
    log().info(QStringLiteral("onFCSubscribe"));
}

// Answers a call named close with a log entry alone; the publication stays open, as
// closePublication is what ends it.
void MediaManager::close(const rt::ValueList& args)
{
    log().info(QStringLiteral("close: {0}"), joined(args));
}

} // namespace os::ui::media
