/*
 * Lets one named member of a group publish sound and picture as a live stream and send messages,
 * passing the work on to PeerManager and to the group found there. publish() goes straight to
 * _publish() when the manager is connected; otherwise it sets m_pendingPublish, and
 * connectHandler() finishes the job. _publish() takes the stream from publishStream(), attaches
 * the sources and starts it. The group is held weakly and looked up again by name once it is gone,
 * and setPeerGroup() moves the listeners for the forwarded events when it changes.
 */
#include "os/kernel/net/Peer.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/event/PeerEvent.h"
#include "os/kernel/net/PeerManager.h"
#include "os/kernel/net/RemoteCallGate.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/log/Log.h"

namespace os::kernel::net {

using event::ChangeNotifier;
using transport::TransportEvent;

namespace {

const rt::Logger& log()
{
    static const rt::Logger logger(QStringLiteral("Peer"));
    return logger;
}

// The group events this peer listens to. Attaching and detaching both walk this one list, so a
// type added here is also removed from the old group.
const QStringList FORWARDED = {Peer::PUBLISH, Peer::UNPUBLISH, Peer::MESSAGE};

// attachAudio() applies these to whichever microphone it picks, one supplied by the caller
// included.
transport::IMicrophone::Settings voiceSettings()
{
    transport::IMicrophone::Settings settings;
    settings.enhancedFullDuplex = true;
    settings.autoGain = true;
    settings.echoPath = 128;
    settings.codec = transport::IMicrophone::SPEEX;
    settings.framesPerPacket = 1;
    settings.encodeQuality = 10;
    settings.voiceActivityDetection = true;
    settings.noiseSuppressionLevel = -30;
    settings.echoSuppression = true;
    settings.loopBack = false;
    settings.silenceLevel = 0;
    return settings;
}

transport::ICamera::Settings pictureSettings()
{
    transport::ICamera::Settings settings;
    settings.width = 320;
    settings.height = 240;
    settings.fps = 10;
    settings.bandwidth = 0;
    settings.quality = 0;
    settings.keyFrameInterval = 24;
    return settings;
}

} // namespace

RT_DEFINE_CLASS(Peer, "os.kernel.net::Peer", b)
{
    // Reading "peerGroup" or "publishStream" can look up the group or create the stream, so these
    // two getters need a non-const peer.
    b.base<event::OnDemandEventDispatcher>()
        .implements<IPeer>()
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            // (group, name, client), each optional.
            return rt::make<Peer>(rt::fromValue<QString>(rt::argumentOr(args, 0)),
                                  rt::fromValue<QString>(rt::argumentOr(args, 1)), rt::argumentOr(args, 2).toObject());
        })
        .property("group", &Peer::group, &Peer::setGroup)
        .property("name", &Peer::name, &Peer::setName)
        .property("client", &Peer::client, &Peer::setClient)
        .property(
            "peerGroup", [](const Peer& p) { return const_cast<Peer&>(p).peerGroup(); }, &Peer::setPeerGroup)
        .property(
            "publishStream", [](const Peer& p) { return const_cast<Peer&>(p).publishStream(); },
            &Peer::setPublishStream)
        .property("publishAudio", &Peer::publishAudio, &Peer::setPublishAudio)
        .property("publishVideo", &Peer::publishVideo, &Peer::setPublishVideo);
}

Peer::Peer(QString group, QString name, rt::ObjectPtr client)
    : m_group(std::move(group)), m_name(std::move(name)), m_client(std::move(client))
{
    // Held weakly by the manager: a peer that nobody keeps simply goes.
    const auto manager = PeerManager::getInstance();
    manager->addEventListener(PeerManager::CONNECT, rt::Listener(this, &Peer::connectHandler));
    manager->addEventListener(PeerManager::DISCONNECT, rt::Listener(this, &Peer::disconnectHandler));
}

// Changes only the name. A group already held stays in use; the new name counts when peerGroup()
// next has to look one up and when _publish() builds a stream name.
void Peer::setGroup(const QString& group)
{
    ChangeNotifier::propertyChange(*this, m_group, group, QStringLiteral("group"));
}

void Peer::setName(const QString& name)
{
    ChangeNotifier::propertyChange(*this, m_name, name, QStringLiteral("name"));
}

// The client is read when publishStream() creates a stream; one that already exists keeps the
// client it was given.
void Peer::setClient(const rt::ObjectPtr& client)
{
    ChangeNotifier::propertyChange(*this, m_client, client, QStringLiteral("client"));
}

IPeerGroupPtr Peer::peerGroup()
{
    if (auto group = m_peerGroup.lock())
        return group;
    const IPeerGroupPtr group = PeerManager::getInstance()->getGroup(m_group);
    // Going through the setter attaches the event forwarding and announces the group. The local
    // pointer keeps the group alive meanwhile, since the member holds it only weakly.
    setPeerGroup(group);
    return group;
}

void Peer::setPeerGroup(const IPeerGroupPtr& peerGroup)
{
    // An expired group locks to null, so it counts as no group: the event then carries a null old
    // value, and setting null does nothing.
    const IPeerGroupPtr old = m_peerGroup.lock();
    if (old == peerGroup)
        return;
    // Stored before the dispatch, so that a listener reading peerGroup() already gets the new
    // group.
    m_peerGroup = peerGroup;
    const auto change = rt::makeEvent<event::ChangeEvent>(PEER_GROUP_CHANGE, false, false, QString(), rt::Value::null(),
                                                          rt::toValue(old), rt::toValue(peerGroup), toValue());
    // Called on the base class, so the announcement bypasses the routing in dispatchEvent() below.
    // Listeners hear of the change before the forwarding moves to the new group.
    OnDemandEventDispatcher::dispatchEvent(change);
    peerGroupChangeHandler(change);
}

// A null old or new value skips its half, which covers the first group and the removal of a group.
void Peer::peerGroupChangeHandler(const event::ChangeEventPtr& event)
{
    if (const auto old = event->oldValue.as<rt::IEventDispatcher>()) {
        for (const QString& type : FORWARDED)
            old->removeEventListener(type, rt::Listener(this, &Peer::forwardGroupEvent));
    }
    if (const auto group = event->newValue.as<rt::IEventDispatcher>()) {
        for (const QString& type : FORWARDED)
            group->addEventListener(type, rt::Listener(this, &Peer::forwardGroupEvent));
    }
}

void Peer::setPublishStream(transport::IStreamPtr stream)
{
    ChangeNotifier::propertyChange(*this, m_publishStream, std::move(stream), QStringLiteral("publishStream"));
}

void Peer::setPublishAudio(const rt::Value& audio)
{
    ChangeNotifier::propertyChange(*this, m_publishAudio, audio, QStringLiteral("publishAudio"));
}

void Peer::setPublishVideo(const rt::Value& video)
{
    ChangeNotifier::propertyChange(*this, m_publishVideo, video, QStringLiteral("publishVideo"));
}

// Creates the stream on first use, from the group when the manager is multicast and from the
// server otherwise. A failed creation is not remembered, so the next call tries again. The result
// is stored without a change event.
transport::IStreamPtr Peer::publishStream()
{
    if (m_publishStream)
        return m_publishStream;
    const auto manager = PeerManager::getInstance();
    auto stream = manager->multicast() ? peerGroup()->createStream() : manager->createServerStream();
    if (!stream)
        return nullptr;
    // Without a client of its own, the peer itself receives the stream's remote calls through the
    // gate.
    stream->setClient(rt::make<RemoteCallGate>(m_client ? m_client : self()));
    stream->configure({0, true, 0.1});
    stream->addEventListener(TransportEvent::STATUS, rt::Listener(this, &Peer::streamStatusHandler));
    m_publishStream = std::move(stream);
    return m_publishStream;
}

void Peer::publish()
{
    const auto manager = PeerManager::getInstance();
    if (manager->connected()) {
        _publish();
        return;
    }
    // Set before connecting: a connection that succeeds at once publishes now.
    m_pendingPublish = true;
    manager->connect();
}

void Peer::connectHandler(const event::ActionEventPtr&)
{
    // The flag is cleared before publishing, so one request publishes once: later reconnects do
    // nothing, and several publish() calls made while waiting lead to a single _publish() here.
    if (!std::exchange(m_pendingPublish, false))
        return;
    _publish();
}

void Peer::disconnectHandler(const event::ActionEventPtr&) {}

// A false value means no sound, a microphone object is used as it is, and another true value, such
// as plain true, selects the transport's enhanced microphone. If none can be had, the stream goes
// out without sound.
void Peer::attachAudio(transport::IStream& stream) const
{
    if (!m_publishAudio.toBoolean())
        return;
    auto microphone = m_publishAudio.as<transport::IMicrophone>();
    if (!microphone) {
        const auto transport = PeerManager::getInstance()->transport();
        microphone = transport ? transport->enhancedMicrophone() : nullptr;
    }
    if (!microphone)
        return;
    microphone->configure(voiceSettings());
    stream.attachAudio(microphone);
}

// Chooses as attachAudio() does, with the transport's default camera as the fallback.
void Peer::attachVideo(transport::IStream& stream) const
{
    if (!m_publishVideo.toBoolean())
        return;
    auto camera = m_publishVideo.as<transport::ICamera>();
    if (!camera) {
        const auto transport = PeerManager::getInstance()->transport();
        camera = transport ? transport->defaultCamera() : nullptr;
    }
    if (!camera)
        return;
    camera->configure(pictureSettings());
    stream.attachCamera(camera);
}

void Peer::_publish()
{
    const auto stream = publishStream();
    if (!stream) {
        log().error(QStringLiteral("Peer.publish: no stream to publish {0} on."), m_name);
        return;
    }
    // The sources are attached before the stream starts. Changing publishAudio or publishVideo
    // later has no effect on it until the next _publish().
    attachAudio(*stream);
    attachVideo(*stream);
    log().debug(QStringLiteral("Publishing Stream: stream = {0}"), m_name);
    const auto manager = PeerManager::getInstance();
    const bool onServer = !manager->multicast();
    // A server stream carries the group in its name, while a multicast stream was already made in
    // the group. Group "room" and name "ann" give "room/ann" on the server, but "ann" with
    // multicast or an empty group.
    stream->publish(onServer && !m_group.isEmpty() ? m_group + QLatin1Char('/') + m_name : m_name,
                    transport::IStream::LIVE);
    // On a server the name is also written to the default shared object; if there is none, the
    // stream is still published.
    if (onServer) {
        if (const auto sharedObject = manager->getRemote())
            sharedObject->setProperty(QStringLiteral("publish"), rt::toValue(m_name));
    }
}

void Peer::unpublish()
{
    log().debug(QStringLiteral("Unpublishing Stream: stream = {0}"), m_name);
    // Tests the member instead of calling publishStream(), which would create a stream just to
    // dispose of it.
    if (m_publishStream)
        m_publishStream->dispose();
}

void Peer::streamStatusHandler(const transport::TransportEventPtr& event)
{
    switch (event->code) {
    case TransportEvent::Code::StreamConnectSuccess:
        handleStreamConnect(event);
        break;
    case TransportEvent::Code::PlayFailed:
        log().debug(QStringLiteral("Play failed because: {0}"), event->description);
        break;
    default:
        // A rejected or failed stream is left alone.
        break;
    }
}

void Peer::handleStreamConnect(const transport::TransportEventPtr&) {}

// An empty target means this peer's own name: createStream() on peer "ann" asks the group for
// "ann".
transport::IStreamPtr Peer::createStream(const QString& connectionTarget)
{
    return peerGroup()->createStream(connectionTarget.isEmpty() ? m_name : connectionTarget);
}

StreamingResourcePtr Peer::createResource(const QString& stream)
{
    return peerGroup()->createResource(stream.isEmpty() ? m_name : stream);
}

// Like the other send calls, this goes through peerGroup(), so the first message may look up the
// group and attach the forwarding.
QString Peer::cast(const rt::Value& message)
{
    return peerGroup()->cast(message);
}

QString Peer::sendToNearest(const rt::Value& message, const QString& peerID)
{
    return peerGroup()->sendToNearest(message, peerID);
}

QString Peer::sendToAllNeighbors(const rt::Value& message)
{
    return peerGroup()->sendToAllNeighbors(message);
}

QString Peer::sendToNeighbor(const rt::Value& message, const QString& neighbor)
{
    return peerGroup()->sendToNeighbor(message, neighbor);
}

// A PeerEvent is dispatched on the group and the group's result returned; this peer's own
// listeners are not called here. Other events take the normal path.
bool Peer::dispatchEvent(const rt::EventPtr& event)
{
    if (std::dynamic_pointer_cast<event::PeerEvent>(event))
        return peerGroup()->dispatchEvent(event);
    return OnDemandEventDispatcher::dispatchEvent(event);
}

} // namespace os::kernel::net
