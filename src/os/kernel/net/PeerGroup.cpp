/*
 * Joins a named group over the manager's connection and moves events between that group and local
 * listeners. Outgoing, dispatchEvent encodes a PeerEvent and sends it to the neighbours. Incoming,
 * the membership's status events reach membershipStatusHandler, which turns them into local
 * "publish", "unpublish" and "message" events or decoded peer events. The sending methods read the
 * membership through groupMembership(), which joins on demand, so the manager's "disconnect" only
 * has to drop it for a later read to join anew.
 */
#include "os/kernel/net/PeerGroup.h"

#include "os/kernel/core/Core.h"
#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/event/PeerEvent.h"
#include "os/kernel/net/Peer.h"
#include "os/kernel/net/PeerEventCodec.h"
#include "os/kernel/net/PeerManager.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/log/Log.h"

namespace os::kernel::net {

using event::ChangeNotifier;
using transport::TransportEvent;
using Code = TransportEvent::Code;

namespace {

const rt::Logger& log()
{
    static const rt::Logger logger(QStringLiteral("PeerGroup"));
    return logger;
}

const QString NEIGHBOR_ID = QStringLiteral("neighborID");
const QString PEER_ID = QStringLiteral("peerID");

// The user name of the signed-in principal; null when nobody is signed in.
QString principalName()
{
    // Each link on the way to the principal may be absent, so every step is guarded. A principal
    // without a name gives the same null text as no principal.
    const auto surface = core::Core::surface();
    const auto controller = surface ? surface->applicationController() : nullptr;
    const rt::ObjectPtr principal = controller ? controller->principal() : nullptr;
    if (!principal)
        return {};
    const rt::Value name = principal->readProperty(QStringLiteral("name"));
    return name.isNullish() ? QString() : name.toString();
}

} // namespace

// The const_casts are needed because these two getters fill their fields on first read, while the
// property getter receives a const group. Reading "groupMembership" by reflection can therefore
// join the group.
RT_DEFINE_CLASS(PeerGroup, "os.kernel.net::PeerGroup", b)
{
    b.base<event::OnDemandEventDispatcher>()
        .implements<IPeerGroup>()
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            return rt::make<PeerGroup>(args.empty() ? QString() : rt::fromValue<QString>(args[0]));
        })
        .property("name", &PeerGroup::name, &PeerGroup::setName)
        .property(
            "groupDescriptor", [](const PeerGroup& g) { return const_cast<PeerGroup&>(g).groupDescriptor(); },
            &PeerGroup::setGroupDescriptor)
        .property(
            "groupMembership", [](const PeerGroup& g) { return const_cast<PeerGroup&>(g).groupMembership(); },
            &PeerGroup::setGroupMembership)
        .property("peerID", &PeerGroup::peerID, &PeerGroup::setPeerID)
        .property("neighbors", &PeerGroup::neighbors, &PeerGroup::setNeighbors);
}

PeerGroup::PeerGroup(QString name) : m_name(std::move(name)), m_neighbors(rt::ArrayList::create())
{
    // The manager keeps its groups, so these listeners never keep a group alive.
    const auto manager = PeerManager::getInstance();
    manager->addEventListener(PeerManager::CONNECT, rt::Listener(this, &PeerGroup::connectHandler));
    manager->addEventListener(PeerManager::DISCONNECT, rt::Listener(this, &PeerGroup::disconnectHandler));
}

// The setters hand the field itself to ChangeNotifier and assign nothing here. The last argument
// is the name under which the class definition registers the property, so the two must be renamed
// together.
void PeerGroup::setName(const QString& name)
{
    ChangeNotifier::propertyChange(*this, m_name, name, QStringLiteral("name"));
}

GroupDescriptorPtr PeerGroup::groupDescriptor()
{
    // Built only when missing, from the name held at that moment, so a later rename leaves an
    // existing descriptor as it is. Other settings have to be in place before the first join,
    // because joinGroup reads the descriptor's text then.
    if (!m_groupDescriptor) {
        auto descriptor = rt::make<GroupDescriptor>(m_name);
        descriptor->postingEnabled = true;
        descriptor->serverChannelEnabled = true;
        descriptor->objectReplicationEnabled = true;
        descriptor->multicastEnabled = true;
        descriptor->ipMulticastMemberUpdatesEnabled = true;
        descriptor->addIPMulticastAddress(IP_MULTICAST_ADDRESS);
        m_groupDescriptor = std::move(descriptor);
    }
    return m_groupDescriptor;
}

void PeerGroup::setGroupDescriptor(GroupDescriptorPtr descriptor)
{
    ChangeNotifier::propertyChange(*this, m_groupDescriptor, std::move(descriptor), QStringLiteral("groupDescriptor"));
}

transport::IGroupMembershipPtr PeerGroup::groupMembership()
{
    if (m_groupMembership)
        return m_groupMembership;
    // Nothing is stored without a connection, so a call made too early returns null and a later
    // one tries again.
    const auto connection = PeerManager::getInstance()->connection();
    if (!connection)
        return nullptr;
    m_groupMembership = connection->joinGroup(groupDescriptor()->textWithAuthorizations());
    if (m_groupMembership)
        m_groupMembership->addEventListener(TransportEvent::STATUS,
                                            rt::Listener(this, &PeerGroup::membershipStatusHandler));
    return m_groupMembership;
}

void PeerGroup::setGroupMembership(transport::IGroupMembershipPtr membership)
{
    ChangeNotifier::propertyChange(*this, m_groupMembership, std::move(membership), QStringLiteral("groupMembership"));
}

void PeerGroup::setPeerID(const QString& peerID)
{
    ChangeNotifier::propertyChange(*this, m_peerID, peerID, QStringLiteral("peerID"));
}

// The list must not be null: the neighbour methods use it without a check.
void PeerGroup::setNeighbors(rt::IListPtr neighbors)
{
    ChangeNotifier::propertyChange(*this, m_neighbors, std::move(neighbors), QStringLiteral("neighbors"));
}

void PeerGroup::close()
{
    if (m_groupMembership)
        m_groupMembership->close();
}

transport::IStreamPtr PeerGroup::createStream(const QString& connectionTarget)
{
    const auto manager = PeerManager::getInstance();
    // An explicit target wins over everything. Then the kind of server decides: a streaming server
    // gives a server stream, multicast with an empty name a direct stream, and multicast with a
    // name a stream to the group. A group that the manager makes for an empty name is called "/",
    // so it takes the last path.
    if (!connectionTarget.isEmpty())
        return manager->createStream(connectionTarget);
    if (!manager->multicast())
        return manager->createServerStream();
    if (m_name.isEmpty())
        return manager->createDirectStream();
    return manager->createStream(groupDescriptor()->textWithAuthorizations());
}

StreamingResourcePtr PeerGroup::createResource(const QString& stream)
{
    const auto manager = PeerManager::getInstance();
    // This test keeps the two createResource methods from calling each other forever: the manager
    // hands multicast requests to the group, and the group hands the others to the manager.
    if (manager->multicast())
        return StreamingResource::multicast(manager->server(), groupDescriptor()->textWithAuthorizations(), stream);
    // On a streaming server the manager builds the address from the group's name.
    return manager->createResource(m_name, stream);
}

// Like the three sendTo methods, this may join the group first, and it gives a null text when
// there is no membership. dispatchEvent reads a null text as "not sent".
QString PeerGroup::cast(const rt::Value& message)
{
    const auto membership = groupMembership();
    return membership ? membership->post(message) : QString();
}

QString PeerGroup::sendToNearest(const rt::Value& message, const QString& peerID)
{
    const auto membership = groupMembership();
    return membership ? membership->sendToNearest(message, membership->convertPeerIDToGroupAddress(peerID)) : QString();
}

QString PeerGroup::sendToAllNeighbors(const rt::Value& message)
{
    const auto membership = groupMembership();
    return membership ? membership->sendToAllNeighbors(message) : QString();
}

QString PeerGroup::sendToNeighbor(const rt::Value& message, const QString& neighbor)
{
    const auto membership = groupMembership();
    return membership ? membership->sendToNeighbor(message, neighbor) : QString();
}

std::shared_ptr<IPeer> PeerGroup::getPeer(const QString& name)
{
    // Resolved once, so lookup and storage use the same key. With "anna" signed in, getPeer() and
    // getPeer("anna") return the same peer.
    const QString key = name.isEmpty() ? principalName() : name;
    if (const auto found = m_peers.constFind(key); found != m_peers.constEnd())
        return found.value();
    // The peer gets the group's name and not a pointer to it: m_peers owns the peers, and an
    // owning pointer back would keep both alive.
    const std::shared_ptr<IPeer> peer = rt::make<Peer>(m_name, key);
    setPeer(key, peer);
    return peer;
}

void PeerGroup::setPeer(const QString& name, std::shared_ptr<IPeer> peer)
{
    m_peers.insert(name, std::move(peer));
}

// Gives the first match, or -1. addNeighbor does not look for an existing entry, so an id added
// twice takes two calls of removeNeighbor to disappear.
int PeerGroup::neighborIndex(const QString& neighborID) const
{
    for (int i = 0; i < m_neighbors->length(); ++i) {
        if (m_neighbors->getItemAt(i).get(NEIGHBOR_ID).toString() == neighborID)
            return i;
    }
    return -1;
}

rt::Value PeerGroup::getNeighbor(const QString& neighborID) const
{
    const int index = neighborIndex(neighborID);
    return index < 0 ? rt::Value::null() : m_neighbors->getItemAt(index);
}

void PeerGroup::addNeighbor(const QString& neighborID, const QString& peerID)
{
    m_neighbors->addItem(rt::PlainObject::create({{NEIGHBOR_ID, neighborID}, {PEER_ID, peerID}}));
}

void PeerGroup::removeNeighbor(const QString& neighborID)
{
    if (const int index = neighborIndex(neighborID); index >= 0)
        m_neighbors->removeItemAt(index);
}

bool PeerGroup::dispatchEvent(const rt::EventPtr& event)
{
    const auto peerEvent = std::dynamic_pointer_cast<event::PeerEvent>(event);
    if (!peerEvent)
        return dispatchLocally(event);
    const auto message = PeerEventCodec::encode(*peerEvent);
    if (!message) {
        log().warn(QStringLiteral("PeerGroup.dispatchEvent: a peer event of type {0} cannot be sent: its type is "
                                  "reserved or ill-formed, or it carries more than plain data."),
                   peerEvent->type());
        return false;
    }
    return !sendToAllNeighbors(*message).isNull();
}

void PeerGroup::connectHandler(const event::ActionEventPtr&) {}

void PeerGroup::disconnectHandler(const event::ActionEventPtr&)
{
    // Cleared before closing, so code that runs during close() and reads the field no longer finds
    // the old membership.
    if (const auto membership = std::exchange(m_groupMembership, nullptr))
        membership->close();
}

void PeerGroup::membershipStatusHandler(const transport::TransportEventPtr& event)
{
    log().debug(QStringLiteral("PeerGroup.membershipStatusHandler: {0}"), TransportEvent::codeName(event->code));
    switch (event->code) {
    // The tally serves the log lines alone; these events leave the `neighbors` list untouched.
    case Code::NeighborConnect:
        ++m_neighborCount;
        log().debug(QStringLiteral("{0} neighbor(s): {1}, peer: {2}"), m_neighborCount, event->neighbor, event->peerID);
        break;
    case Code::NeighborDisconnect:
        --m_neighborCount;
        log().debug(QStringLiteral("{0} neighbor(s)"), m_neighborCount);
        break;
    case Code::MulticastPublish:
        handlePublishNotify(event);
        break;
    case Code::MulticastUnpublish:
        handleUnpublishNotify(event);
        break;
    case Code::PostingReceived:
        handlePostingNotify(event);
        break;
    case Code::SendToReceived:
        handleSendToNotify(event);
        break;
    default:
        break;
    }
}

void PeerGroup::handlePublishNotify(const transport::TransportEventPtr& event)
{
    notifyStream(PUBLISH, event->name);
}

void PeerGroup::handleUnpublishNotify(const transport::TransportEventPtr& event)
{
    notifyStream(UNPUBLISH, event->name);
}

// Posts to the group and messages sent directly both end in receive(), so listeners get them in
// the same form.
void PeerGroup::handlePostingNotify(const transport::TransportEventPtr& event)
{
    receive(event->message);
}

void PeerGroup::handleSendToNotify(const transport::TransportEventPtr& event)
{
    receive(event->message);
}

// The payload is {name, peer}, where "peer" is this group and "name" the stream that appeared or
// went away.
void PeerGroup::notifyStream(const QString& type, const QString& streamName)
{
    const auto data = rt::PlainObject::create({{QStringLiteral("name"), rt::toValue(streamName)}, {"peer", toValue()}});
    dispatchLocally(rt::makeEvent<event::ActionEvent>(type, rt::Value(data)));
}

// A received peer event stays here (it is not sent on); a malformed one is
// dropped, and only why is logged, never what it held.
void PeerGroup::receive(const rt::Value& message)
{
    const auto decoded = PeerEventCodec::decode(message);
    switch (decoded.kind) {
    case PeerEventCodec::Decoded::Kind::PeerEvent:
        // dispatchEvent would take this for an outgoing PeerEvent and send it to the neighbours,
        // who would do the same in turn, so one event would circulate without end.
        dispatchLocally(decoded.event);
        break;
    case PeerEventCodec::Decoded::Kind::Malformed:
        log().warn(QStringLiteral("PeerGroup: dropped a malformed peer event ({0})."), decoded.reason);
        break;
    case PeerEventCodec::Decoded::Kind::Message:
        // The message is handed over as it came. The plain-data test applies to peer events only,
        // so listeners cannot assume a shape.
        dispatchLocally(rt::makeEvent<event::ActionEvent>(MESSAGE, message));
        break;
    }
}

} // namespace os::kernel::net
