/*
 * Drives the peer manager against a fake transport and checks what reaches that transport, what
 * listeners hear and what is logged. The fixture installs the double first, so connect() yields a
 * fake connection on which the test plays the server with succeed(), fail() or report(). Those
 * status events travel back to the manager, which updates its connected state and sends CONNECT or
 * DISCONNECT to its own listeners. Listeners have to be recorded before the step that fires them,
 * because heard holds only what arrives after registration. Other tests cover group names, the
 * effect of the server address and calls coming in from the far end.
 */
#include "os/kernel/net/PeerManager.h"

#include "PeerTransportDouble.h"
#include "os/kernel/Kernel.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/net/IPeer.h"
#include "os/kernel/net/PeerGroup.h"
#include "rt/log/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using os::kernel::event::ActionEvent;
using os::kernel::net::PeerGroup;
using os::kernel::net::PeerManager;
using peertest::Code;

using PeerManagerTest = peertest::PeerTest;

TEST_F(PeerManagerTest, WithoutATransportNothingConnectsAndEachAttemptLogsAnError)
{
    // Takes out the double that SetUp installed, so the calls below have to cope with a null
    // transport.
    manager->setTransport(nullptr);
    rt::LogCapture log;
    record(*manager, PeerManager::CONNECT);

    manager->connect();
    // A publish needs a connection too, so it must end quietly here just as a direct connect()
    // does.
    manager->getPeer(QStringLiteral("g"), QStringLiteral("n"))->publish();

    EXPECT_FALSE(manager->connection());
    EXPECT_FALSE(manager->connected());
    EXPECT_FALSE(manager->createServerStream());
    EXPECT_FALSE(manager->getRemote());
    // A cast that could not be sent answers a null text, not merely an empty one, which is why
    // isNull() is asked.
    EXPECT_TRUE(manager->getGroup(QStringLiteral("g"))->cast(QStringLiteral("hi")).isNull());
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("PeerManager.connection: no peer transport is installed.")));
    EXPECT_EQ(log.records().front().level, rt::LogLevel::Error);
}

TEST_F(PeerManagerTest, ConnectsToTheServerOnceAndMirrorsTheConnectionStatus)
{
    rt::LogCapture log;
    record(*manager, PeerManager::CONNECT);
    record(*manager, PeerManager::DISCONNECT);
    manager->connect();
    // Holding the pointer keeps the test on this one connection, whatever the manager makes later.
    const auto connection = fake->connection();
    ASSERT_TRUE(connection);
    // No server was set, so the address is the manager's default. Asking to connect is not being
    // connected: that changes only with the success status below.
    EXPECT_EQ(connection->addresses, QStringList{QStringLiteral("rtmfp:")});
    EXPECT_FALSE(manager->connected());

    connection->succeed();
    EXPECT_TRUE(manager->connected());
    ASSERT_EQ(heard[PeerManager::CONNECT].size(), 1u);
    const auto connected = std::dynamic_pointer_cast<ActionEvent>(heard[PeerManager::CONNECT][0]);
    ASSERT_TRUE(connected);
    // The event carries the manager itself under the key "peer", compared here by identity.
    EXPECT_EQ(connected->data().get(QStringLiteral("peer")).objectPtr(), manager.get());
    EXPECT_TRUE(log.contains(QStringLiteral("PeerManager.handleConnect: connected.")));

    // A second connect() while connected must stop at the manager. The list of addresses would
    // grow to 2 if it reached the transport.
    manager->connect();
    EXPECT_EQ(connection->addresses.size(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("Connection already started")));

    // A group connection is only logged; every ending code disconnects.
    peertest::report(*connection, Code::GroupConnectSuccess);
    EXPECT_TRUE(manager->connected());
    for (const Code code : {Code::ConnectClosed, Code::ConnectFailed, Code::ConnectRejected, Code::ApplicationShutdown,
                            Code::InvalidApplication}) {
        // Every round connects afresh, so that the ending code has a connected state to end. Five
        // codes therefore give the five DISCONNECT events counted after the loop.
        connection->succeed();
        connection->fail(code);
        EXPECT_FALSE(manager->connected()) << peertest::transport::TransportEvent::codeName(code).toStdString();
    }
    EXPECT_EQ(heard[PeerManager::DISCONNECT].size(), 5u);
    EXPECT_TRUE(log.contains(QStringLiteral("PeerManager.handleDisconnect: disconnected.")));
}

TEST_F(PeerManagerTest, DisconnectClosesAndForgetsTheConnection)
{
    // With no connection yet there is nothing to close, and disconnecting must not create one just
    // to close it.
    manager->disconnect();
    EXPECT_TRUE(fake->connections.empty());

    record(*manager, PeerManager::DISCONNECT);
    manager->connect();
    fake->connection()->succeed();
    // The fake's close() reports ConnectClosed, so the manager may hear of its own closing as a
    // status. The count of 1 below makes sure that listeners are told once and not twice.
    manager->disconnect();
    EXPECT_FALSE(manager->connected());
    EXPECT_EQ(heard[PeerManager::DISCONNECT].size(), 1u);

    // The closed connection is not used again: the transport is asked for a second one, which gets
    // its own single connect call.
    manager->connect();
    ASSERT_EQ(fake->connections.size(), 2u);
    EXPECT_EQ(manager->connection(), fake->connections[1]);
    EXPECT_EQ(fake->connections[1]->addresses.size(), 1);
}

TEST_F(PeerManagerTest, NamesGroupsAndConversationGroups)
{
    // A null name, an empty name and no name lead to the same default group, called "/". Groups
    // are compared by pointer, so asking twice must hand out the same object.
    EXPECT_EQ(manager->getGroup(), manager->getGroup(QString()));
    EXPECT_EQ(manager->getGroup(QStringLiteral("")), manager->getGroup());
    EXPECT_EQ(manager->getGroup()->name(), QStringLiteral("/"));
    EXPECT_EQ(manager->getGroup(QStringLiteral("a")), manager->getGroup(QStringLiteral("a")));
    EXPECT_NE(manager->getGroup(QStringLiteral("a")), manager->getGroup(QStringLiteral("b")));

    // The two names are sorted before they are joined, so both partners reach one group whichever
    // name comes first: "bob", "alice" and "alice", "bob" both give "alice-bob".
    const auto conversation = manager->getConversationGroup(QStringLiteral("bob"), QStringLiteral("alice"));
    EXPECT_EQ(conversation->name(), QStringLiteral("alice-bob"));
    EXPECT_EQ(manager->getConversationGroup(QStringLiteral("alice"), QStringLiteral("bob")), conversation);
    // Code-unit order: upper case sorts before lower case.
    EXPECT_EQ(manager->getConversationGroup(QStringLiteral("b"), QStringLiteral("B"))->name(), QStringLiteral("B-b"));
    EXPECT_EQ(manager->getConversationGroup(QStringLiteral("x"), QStringLiteral("x"))->name(), QStringLiteral("x-x"));

    const auto replacement = rt::make<PeerGroup>(QStringLiteral("other"));
    // Lookup goes by the key given here, "a", and not by the text "other" that the new group was
    // made with.
    manager->setGroup(QStringLiteral("a"), replacement);
    EXPECT_EQ(manager->getGroup(QStringLiteral("a")), replacement);

    // The facades hand out the one manager.
    EXPECT_EQ(os::kernel::Kernel::peerManager().get(), static_cast<os::kernel::net::IPeerManager*>(manager.get()));
}

TEST_F(PeerManagerTest, TheServerAddressDecidesMulticastAndResources)
{
    // The prefix "rtmfp:" decides, with or without a host after it, and in exact case: "RTMFP:"
    // does not count as multicast.
    const std::pair<const char*, bool> servers[] = {
        {"rtmfp:", true}, {"rtmfp://p2p.example/app", true}, {"rtmp://media.example/live", false}, {"RTMFP:", false}};
    for (const auto& [server, multicast] : servers) {
        manager->setServer(QString::fromLatin1(server));
        EXPECT_EQ(manager->multicast(), multicast) << server;
    }

    manager->setServer(QStringLiteral("rtmp://media.example/live"));
    // On a media server, group and stream name become path segments after the server address.
    // Without them the bare server address remains.
    const auto live = manager->createResource(QStringLiteral("g"), QStringLiteral("s"));
    EXPECT_EQ(live->url, QStringLiteral("rtmp://media.example/live/g/s"));
    EXPECT_EQ(live->streamType, QStringLiteral("live"));
    EXPECT_EQ(manager->createResource()->url, QStringLiteral("rtmp://media.example/live"));

    manager->setServer(QStringLiteral("rtmfp:"));
    // For multicast the url stays the server address, while stream name and group descriptor
    // travel in fields of their own.
    const auto multicast = manager->createResource(QStringLiteral("g"), QStringLiteral("s"));
    EXPECT_TRUE(multicast->isMulticast);
    EXPECT_EQ(multicast->url, QStringLiteral("rtmfp:"));
    EXPECT_EQ(multicast->streamName, QStringLiteral("s"));
    EXPECT_EQ(multicast->groupDescriptor,
              manager->getGroup(QStringLiteral("g"))->groupDescriptor()->textWithAuthorizations());
}

TEST_F(PeerManagerTest, TheFarEndMayCallOnlyTheBandwidthCheck)
{
    rt::LogCapture log;
    manager->connect();
    const auto gate = fake->connection()->client;
    ASSERT_TRUE(gate);

    // The answer must be the number 0, hence the strict comparison. The log mentions how many
    // arguments came, here 2.
    EXPECT_TRUE(gate->receiveCall(QStringLiteral("onBWCheck"), {1, 2}).strictEquals(rt::Value(0)));
    EXPECT_TRUE(gate->receiveCall(QStringLiteral("onBWDone"), {}).isUndefined());
    EXPECT_TRUE(log.contains(QStringLiteral("PeerManager.onBWCheck: 2 argument(s)")));
    EXPECT_TRUE(log.contains(QStringLiteral("PeerManager.onBWDone")));

    for (const char* name : {"disconnect", "connect", "getRemote", "setServer", "toString"}) {
        // Clearing in every round ties the log entry found below to this name and not to an
        // earlier one. The refusal names the method but must keep the argument's text out of the
        // log.
        log.clear();
        EXPECT_TRUE(gate->receiveCall(QString::fromLatin1(name), {QStringLiteral("s3cret")}).isUndefined());
        EXPECT_TRUE(log.contains(QStringLiteral("Refused remote call: %1").arg(QString::fromLatin1(name)))) << name;
        EXPECT_FALSE(log.contains(QStringLiteral("s3cret")));
    }
    // A call that slipped through would show here, as a second connection, a forgotten one or a
    // second connect address.
    EXPECT_EQ(fake->connections.size(), 1u);
    EXPECT_EQ(manager->connection(), fake->connection());
    EXPECT_EQ(fake->connection()->addresses.size(), 1);
}

TEST_F(PeerManagerTest, AClientAnswersInsteadOfTheManagerAndAMissingMethodFailsQuietly)
{
    rt::LogCapture log;
    // The client is set before connect(), so that it is in place when the connection receives its
    // gate. onBWCheck passes the gate by name, but the empty object has no such method: the caller
    // gets undefined and the log a failure.
    manager->setClient(rt::PlainObject::create());
    manager->connect();
    EXPECT_TRUE(fake->connection()->client->receiveCall(QStringLiteral("onBWCheck"), {}).isUndefined());
    EXPECT_FALSE(log.contains(QStringLiteral("PeerManager.onBWCheck")));
    EXPECT_TRUE(log.contains(QStringLiteral("Remote call onBWCheck failed")));
}

TEST_F(PeerManagerTest, SharedObjectSynchronisationsAreReportedAndLoggedWithoutValues)
{
    rt::LogCapture log;
    manager->setServer(QStringLiteral("rtmp://media.example/live"));
    manager->connect();
    record(*manager, PeerManager::SYNC);

    const auto remote = manager->getRemote();
    ASSERT_EQ(fake->sharedObjects.size(), 1u);
    const auto shared = fake->sharedObjects[0];
    EXPECT_EQ(remote, shared);
    EXPECT_EQ(shared->name, QStringLiteral("/"));
    EXPECT_EQ(shared->uri, QStringLiteral("rtmp://media.example/live"));
    EXPECT_EQ(shared->connection, fake->connection());

    // The test plays the server's synchronisation. The pair holds the kind of change first and the
    // property name second, and the log line turns them round: "publish (change)".
    auto sync = rt::makeEvent<peertest::transport::TransportEvent>(peertest::transport::TransportEvent::SYNC);
    sync->changes = {{QStringLiteral("change"), QStringLiteral("publish")}};
    shared->dispatchEvent(sync);
    ASSERT_EQ(heard[PeerManager::SYNC].size(), 1u);
    const auto event = std::dynamic_pointer_cast<ActionEvent>(heard[PeerManager::SYNC][0]);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->data().objectPtr(), shared.get());
    EXPECT_TRUE(log.contains(QStringLiteral("Peer.handleSync: publish (change)")));
}

} // namespace
