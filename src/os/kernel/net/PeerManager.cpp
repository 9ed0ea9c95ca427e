/*
 * Keeps the shared peer connection and the named groups that use it. The connection is made on
 * first need from the installed transport, and streams, shared objects and group memberships go
 * over it. Its status events come back through connectionStatusHandler, which sets the `connected`
 * flag and then raises "connect" or "disconnect"; the groups listen to both. The client is read
 * when the connection is made and the server when it is opened, so each has to be set before that.
 */
#include "os/kernel/net/PeerManager.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/net/IPeer.h"
#include "os/kernel/net/PeerGroup.h"
#include "os/kernel/net/RemoteCallGate.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/core/Singletons.h"
#include "rt/log/Log.h"

namespace os::kernel::net {

using event::ChangeNotifier;
using transport::TransportEvent;
using Code = TransportEvent::Code;

namespace {

const rt::Logger& log()
{
    static const rt::Logger logger(QStringLiteral("PeerManager"));
    return logger;
}

// "name (code), ..." of a synchronisation; values are never written out.
QString describeChanges(const QList<TransportEvent::Change>& changes)
{
    QStringList parts;
    // The two-argument arg fills both places in one pass, so a "%2" inside a name is not replaced
    // by the code.
    for (const auto& change : changes)
        parts.append(QStringLiteral("%1 (%2)").arg(change.name, change.code));
    return parts.join(QStringLiteral(", "));
}

} // namespace

// There is no factory, so reflection reaches the manager through getInstance. "multicast" has no
// setter because it is worked out from the server address. Reading "connection" may create one,
// hence the const_cast.
RT_DEFINE_CLASS(PeerManager, "os.kernel.net::PeerManager", b)
{
    b.base<event::OnDemandEventDispatcher>()
        .implements<IPeerManager>()
        .noFactory()
        .property("multicast", &PeerManager::multicast)
        .property("server", &PeerManager::server, &PeerManager::setServer)
        .property("client", &PeerManager::client, &PeerManager::setClient)
        .property(
            "connection", [](const PeerManager& m) { return const_cast<PeerManager&>(m).connection(); },
            &PeerManager::setConnection)
        .property("connected", &PeerManager::connected, &PeerManager::setConnected)
        .method("onBWCheck", [](PeerManager& m, const rt::ValueList& args) { return m.onBWCheck(args); })
        .method("onBWDone",
                [](PeerManager& m, const rt::ValueList& args) {
                    m.onBWDone(args);
                    return rt::Value();
                })
        .staticMethod("getInstance", [](const rt::ValueList&) { return rt::Value(PeerManager::getInstance()); });
}

PeerManager::PeerManager() = default;

std::shared_ptr<PeerManager> PeerManager::getInstance()
{
    // Filled by a separate step and not by the initialiser, which would run only once. After the
    // registered function has reset the pointer, the next call makes a new manager with no groups,
    // server or connection.
    static std::shared_ptr<PeerManager> instance;
    if (!instance) {
        instance = rt::make<PeerManager>();
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

bool PeerManager::multicast() const
{
    // Worked out at each call, so a new server address changes the path that streams and resources
    // take at once. The protocol must match in case too; otherwise the address counts as a
    // streaming server.
    return m_server.startsWith(RTMFP_PROTOCOL, Qt::CaseSensitive);
}

void PeerManager::setServer(const QString& server)
{
    ChangeNotifier::propertyChange(*this, m_server, server, QStringLiteral("server"));
}

void PeerManager::setClient(const rt::ObjectPtr& client)
{
    ChangeNotifier::propertyChange(*this, m_client, client, QStringLiteral("client"));
}

void PeerManager::setConnection(transport::IConnectionPtr connection)
{
    ChangeNotifier::propertyChange(*this, m_connection, std::move(connection), QStringLiteral("connection"));
}

void PeerManager::setConnected(bool connected)
{
    ChangeNotifier::propertyChange(*this, m_connected, connected, QStringLiteral("connected"));
}

transport::IPeerTransportPtr PeerManager::requireTransport(const char* operation) const
{
    if (!m_transport)
        log().error(QStringLiteral("PeerManager.{0}: no peer transport is installed."), QString::fromLatin1(operation));
    return m_transport;
}

transport::IConnectionPtr PeerManager::connection()
{
    if (m_connection)
        return m_connection;
    const auto transport = requireTransport("connection");
    if (!transport)
        return nullptr;
    m_connection = transport->createConnection();
    if (m_connection) {
        // The gate is built around the client set at this moment or, without one, the manager
        // itself, whose onBWCheck is registered as a method above.
        m_connection->setClient(rt::make<RemoteCallGate>(m_client ? m_client : self()));
        m_connection->addEventListener(TransportEvent::STATUS,
                                       rt::Listener(this, &PeerManager::connectionStatusHandler));
    }
    return m_connection;
}

void PeerManager::connect()
{
    const auto connection = this->connection();
    if (!connection)
        return;
    // The connection itself is asked, not m_connected, which follows status events and can also be
    // set by callers.
    if (connection->connected()) {
        log().debug(QStringLiteral("Connection already started"));
        return;
    }
    connection->connect(m_server);
}

void PeerManager::disconnect()
{
    if (!m_connection)
        return;
    // Forgotten first: a status that closing reports at once finds the next
    // read of `connection` making a new one.
    const auto connection = std::exchange(m_connection, nullptr);
    connection->close();
}

transport::IStreamPtr PeerManager::createServerStream()
{
    return createStream(transport::IConnection::SERVER_MODE);
}

transport::IStreamPtr PeerManager::createDirectStream()
{
    return createStream(transport::IConnection::DIRECT_MODE);
}

transport::IStreamPtr PeerManager::createStream(const QString& connectionTarget)
{
    const auto connection = this->connection();
    return connection ? connection->createStream(connectionTarget) : nullptr;
}

StreamingResourcePtr PeerManager::createResource(const QString& group, const QString& stream)
{
    if (multicast())
        return getGroup(group)->createResource(stream);
    // With server S, group "room" and stream "cam" give S/room/cam. An empty part is left out
    // together with its slash: no group gives S/cam, and neither part gives S.
    QString url = m_server;
    if (!group.isEmpty())
        url += QLatin1Char('/') + group;
    if (!stream.isEmpty())
        url += QLatin1Char('/') + stream;
    return StreamingResource::live(url);
}

transport::ISharedObjectPtr PeerManager::getRemote(const QString& name, bool persistence, bool secure)
{
    const auto transport = requireTransport("getRemote");
    const auto connection = transport ? this->connection() : nullptr;
    if (!connection)
        return nullptr;
    const auto sharedObject = transport->getRemote(name, connection->uri(), persistence, secure);
    if (!sharedObject)
        return nullptr;
    // Added before connect(), so that a synchronisation reported during that call is not missed.
    sharedObject->addEventListener(TransportEvent::SYNC, rt::Listener(this, &PeerManager::handleSync));
    sharedObject->connect(connection);
    return sharedObject;
}

// The smaller name goes first: "bob" and "anna" give "anna-bob" in either order. Capitals sort
// before small letters, so "anna" and "Zoe" give "Zoe-anna".
IPeerGroupPtr PeerManager::getConversationGroup(const QString& a, const QString& b)
{
    // QString orders by UTF-16 code units, so both orders name one group.
    return getGroup(a < b ? a + QLatin1Char('-') + b : b + QLatin1Char('-') + a);
}

IPeerGroupPtr PeerManager::getGroup(const QString& name)
{
    // An empty name and "/" mean the same group. A group is stored as soon as it is made, so later
    // calls with that name share its membership and peers.
    const QString key = name.isEmpty() ? QStringLiteral("/") : name;
    if (const auto found = m_groups.constFind(key); found != m_groups.constEnd())
        return found.value();
    const IPeerGroupPtr group = rt::make<PeerGroup>(key);
    setGroup(key, group);
    return group;
}

void PeerManager::setGroup(const QString& name, IPeerGroupPtr group)
{
    m_groups.insert(name, std::move(group));
}

std::shared_ptr<IPeer> PeerManager::getPeer(const QString& group, const QString& name)
{
    return getGroup(group)->getPeer(name);
}

void PeerManager::setPeer(const QString& group, const QString& name, std::shared_ptr<IPeer> peer)
{
    getGroup(group)->setPeer(name, std::move(peer));
}

// The 0 is the result of the call. Only the number of arguments is logged, not their contents.
rt::Value PeerManager::onBWCheck(const rt::ValueList& args)
{
    log().debug(QStringLiteral("PeerManager.onBWCheck: {0} argument(s)"), static_cast<int>(args.size()));
    return 0;
}

void PeerManager::onBWDone(const rt::ValueList& args)
{
    log().debug(QStringLiteral("PeerManager.onBWDone: {0} argument(s)"), static_cast<int>(args.size()));
}

void PeerManager::connectionStatusHandler(const transport::TransportEventPtr& event)
{
    log().debug(QStringLiteral("PeerManager.connectionStatusHandler: {0}"), TransportEvent::codeName(event->code));
    switch (event->code) {
    case Code::ConnectSuccess:
        handleConnect(event);
        break;
    // A failed or rejected attempt ends here as well as a lost connection, so listeners can get
    // "disconnect" without an earlier "connect".
    case Code::ConnectClosed:
    case Code::ConnectFailed:
    case Code::ConnectRejected:
    case Code::ApplicationShutdown:
    case Code::InvalidApplication:
        handleDisconnect(event);
        break;
    default:
        break;
    }
}

void PeerManager::handleConnect(const transport::TransportEventPtr&)
{
    // Set before the event goes out, so that listeners reading `connected` already see the new
    // state; handleDisconnect keeps the same order.
    setConnected(true);
    log().debug(QStringLiteral("PeerManager.handleConnect: connected."));
    dispatchPeerEvent(CONNECT);
}

void PeerManager::handleDisconnect(const transport::TransportEventPtr&)
{
    // m_connection stays in place, so the next connect() opens the same object again, with its
    // gate and status listener.
    setConnected(false);
    log().debug(QStringLiteral("PeerManager.handleDisconnect: disconnected."));
    dispatchPeerEvent(DISCONNECT);
}

void PeerManager::handleSync(const transport::TransportEventPtr& event)
{
    log().debug(QStringLiteral("Peer.handleSync: {0}"), describeChanges(event->changes));
    // The payload is the shared object that raised the event, which lets a listener tell several
    // of them apart.
    dispatchEvent(rt::makeEvent<event::ActionEvent>(SYNC, rt::Value(event->target())));
}

void PeerManager::dispatchPeerEvent(const QString& type)
{
    dispatchEvent(rt::makeEvent<event::ActionEvent>(type, rt::Value(rt::PlainObject::create({{"peer", toValue()}}))));
}

} // namespace os::kernel::net
