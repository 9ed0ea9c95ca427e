/*
 * Checks how a single peer publishes and unpublishes its stream, follows its group and sends
 * events to neighbours. A publish runs from the peer through the manager to the fake connection,
 * which creates a stream that records its settings, devices and published names. On a media server
 * the group becomes part of the published name, while on a peer-to-peer address the stream is
 * aimed at the group itself. The order of publish() and a successful connection matters, so tests
 * take both: a publish made too early waits for the success status.
 */
#include "os/kernel/net/Peer.h"

#include "PeerTransportDouble.h"
#include "os/kernel/event/ChangeEvent.h"
#include "os/kernel/event/PeerEvent.h"
#include "os/kernel/net/PeerGroup.h"
#include "rt/log/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using os::kernel::event::ChangeEvent;
using os::kernel::event::PeerEvent;
using os::kernel::net::IPeerPtr;
using os::kernel::net::Peer;
using os::kernel::net::PeerGroup;
using peertest::Code;
using peertest::transport::IConnection;

struct PeerTest : peertest::PeerTest {
    IPeerPtr peer(const char* group = "g", const char* name = "n")
    {
        // Goes through the manager, so the peer works with the manager that holds the fake
        // transport.
        return manager->getPeer(QString::fromLatin1(group), QString::fromLatin1(name));
    }
    // Reads the newest connection without a null check, so something must have connected before
    // this is called.
    std::vector<std::shared_ptr<peertest::FakeStream>>& streams() { return fake->connection()->streams; }
};

TEST_F(PeerTest, APublishBeforeTheConnectionConnectsAndPublishesOnceOnConnect)
{
    rt::LogCapture log;
    manager->setServer(QStringLiteral("rtmp://media.example/live"));
    const auto n = peer();
    // Publishing while unconnected starts the connection itself and is remembered. No stream may
    // exist until the success status arrives.
    n->publish();
    const auto connection = fake->connection();
    ASSERT_TRUE(connection);
    EXPECT_EQ(connection->addresses, QStringList{QStringLiteral("rtmp://media.example/live")});
    EXPECT_TRUE(connection->streams.empty());

    connection->succeed();
    ASSERT_EQ(streams().size(), 1u);
    const auto stream = streams()[0];
    // The stream goes to the server, so the group has to be in the name: group "g" and peer "n"
    // give "g/n", to which the fake adds ":live" for the type.
    EXPECT_EQ(stream->target, IConnection::SERVER_MODE);
    EXPECT_EQ(stream->published, QStringList{QStringLiteral("g/n:live")});
    ASSERT_TRUE(stream->settings);
    EXPECT_EQ(stream->settings->bufferTime, 0);
    EXPECT_TRUE(stream->settings->multicastAvailabilitySendToAll);
    EXPECT_DOUBLE_EQ(stream->settings->multicastWindowDuration, 0.1);
    // Neither audio nor video was asked for, so no device may be attached.
    EXPECT_FALSE(stream->microphone || stream->camera);
    ASSERT_EQ(fake->sharedObjects.size(), 1u);
    EXPECT_EQ(fake->sharedObjects[0]->name, QStringLiteral("/"));
    // The publish is also announced through the shared object, whose "publish" property holds the
    // peer's name.
    EXPECT_EQ(fake->sharedObjects[0]->properties.value(QStringLiteral("publish")).toString(), QStringLiteral("n"));
    EXPECT_TRUE(log.contains(QStringLiteral("Publishing Stream: stream = n")));

    // A later connect finds nothing pending; a publish while connected goes at once.
    connection->fail();
    connection->succeed();
    EXPECT_EQ(stream->published.size(), 1);
    n->publish();
    // The second publish goes out on the same stream, which now lists two entries, and needs no
    // further connect call.
    EXPECT_EQ(stream->published.size(), 2);
    EXPECT_EQ(connection->addresses.size(), 1);
}

TEST_F(PeerTest, OnAPeerToPeerServiceThePeerPublishesIntoItsGroup)
{
    const auto n = peer();
    n->publish();
    fake->connection()->succeed();
    ASSERT_EQ(streams().size(), 1u);
    // Here the target already identifies the group, so the published name is plain "n" instead of
    // "g/n", and no shared object is used.
    EXPECT_EQ(streams()[0]->target,
              manager->getGroup(QStringLiteral("g"))->groupDescriptor()->textWithAuthorizations());
    EXPECT_EQ(streams()[0]->published, QStringList{QStringLiteral("n:live")});
    EXPECT_TRUE(fake->sharedObjects.empty());
}

TEST_F(PeerTest, PublishesTheMicrophoneAndCameraWithTheirSettings)
{
    // The fake hands this microphone to whoever asks for the enhanced one. The camera is not put
    // into the transport: it is given to the peer directly and must be used as it is.
    fake->microphone = rt::make<peertest::FakeMicrophone>();
    const auto camera = rt::make<peertest::FakeCamera>();
    const auto n = peer();
    n->setPublishAudio(true);
    n->setPublishVideo(camera);
    manager->connect();
    fake->connection()->succeed();
    n->publish();

    const auto stream = streams()[0];
    EXPECT_EQ(stream->microphone, fake->microphone);
    ASSERT_TRUE(fake->microphone->settings);
    const auto& voice = *fake->microphone->settings;
    EXPECT_TRUE(voice.enhancedFullDuplex && voice.autoGain && voice.voiceActivityDetection && voice.echoSuppression);
    EXPECT_FALSE(voice.loopBack);
    EXPECT_EQ(voice.echoPath, 128);
    EXPECT_EQ(voice.codec, QStringLiteral("speex"));
    EXPECT_EQ(voice.framesPerPacket, 1);
    EXPECT_EQ(voice.encodeQuality, 10);
    EXPECT_EQ(voice.noiseSuppressionLevel, -30);
    EXPECT_EQ(voice.silenceLevel, 0);
    EXPECT_EQ(stream->camera, camera);
    ASSERT_TRUE(camera->settings);
    EXPECT_EQ(camera->settings->width, 320);
    EXPECT_EQ(camera->settings->height, 240);
    EXPECT_EQ(camera->settings->fps, 10);
    EXPECT_EQ(camera->settings->keyFrameInterval, 24);

    // No device: published without picture; a false value asks for none.
    const auto other = peer("g", "m");
    // True asks for the default camera, and the fake has none. The microphone from above is still
    // available, so only the false value keeps it off this stream.
    other->setPublishVideo(true);
    other->setPublishAudio(false);
    other->publish();
    EXPECT_FALSE(streams()[1]->camera || streams()[1]->microphone);
    EXPECT_EQ(streams()[1]->published.size(), 1);
}

TEST_F(PeerTest, ForwardsItsGroupsEventsAndMovesWithThePeerGroup)
{
    // Built directly instead of through the manager. The group is looked up by name when
    // peerGroup() is called, and that already counts as a change, so the listeners are recorded
    // first.
    const auto n = std::make_shared<Peer>(QStringLiteral("a"), QStringLiteral("n"));
    record(*n, Peer::PEER_GROUP_CHANGE);
    record(*n, Peer::PUBLISH);
    const auto a = n->peerGroup();
    EXPECT_EQ(a, manager->getGroup(QStringLiteral("a")));
    ASSERT_EQ(heard[Peer::PEER_GROUP_CHANGE].size(), 1u);

    const auto b = manager->getGroup(QStringLiteral("b"));
    n->setPeerGroup(b);
    // Setting the same group again must stay silent: the first lookup and one real move make two
    // events.
    n->setPeerGroup(b);
    ASSERT_EQ(heard[Peer::PEER_GROUP_CHANGE].size(), 2u);
    const auto change = std::dynamic_pointer_cast<ChangeEvent>(heard[Peer::PEER_GROUP_CHANGE][1]);
    ASSERT_TRUE(change);
    // The groups are held through an interface, so they are cast to rt::Object before their
    // addresses are compared with the event's values.
    EXPECT_EQ(change->oldValue.objectPtr(), dynamic_cast<rt::Object*>(a.get()));
    EXPECT_EQ(change->newValue.objectPtr(), dynamic_cast<rt::Object*>(b.get()));
    EXPECT_EQ(change->source.objectPtr(), n.get());

    const auto notice = [] { return rt::makeEvent<os::kernel::event::ActionEvent>(PeerGroup::PUBLISH); };
    // After the move the peer must have let go of its old group. A listener left on "a" would
    // deliver this notice as well.
    a->dispatchEvent(notice());
    EXPECT_TRUE(heard[Peer::PUBLISH].empty());
    b->dispatchEvent(notice());
    EXPECT_EQ(heard[Peer::PUBLISH].size(), 1u);
}

TEST_F(PeerTest, APeerEventGoesToTheNeighboursNotToThePeersListeners)
{
    const auto n = peer();
    record(*n, QStringLiteral("chat"));
    record(*manager->getGroup(QStringLiteral("g")), QStringLiteral("chat"));
    // A PeerEvent is meant for the other side: dispatching it sends it out and reaches neither the
    // peer's nor the group's local listeners.
    EXPECT_TRUE(n->dispatchEvent(rt::makeEvent<PeerEvent>(QStringLiteral("chat"), 1)));
    EXPECT_TRUE(heard.isEmpty());
    // The test never calls connect() or succeed(). The peer layer has made the connection and
    // joined the group by itself.
    ASSERT_EQ(fake->connection()->memberships.size(), 1u);
    EXPECT_EQ(fake->connection()->memberships[0]->sent.size(), 1u);
    EXPECT_EQ(fake->connection()->memberships[0]->sent[0].route, QStringLiteral("all"));
}

TEST_F(PeerTest, UnpublishDisposesTheStreamAndTheStreamRefusesRemoteCalls)
{
    rt::LogCapture log;
    const auto n = peer();
    // Unpublishing before there is a stream must do no harm and is still logged.
    n->unpublish();
    EXPECT_TRUE(log.contains(QStringLiteral("Unpublishing Stream: stream = n")));

    manager->connect();
    fake->connection()->succeed();
    n->publish();
    const auto stream = streams()[0];
    // The stream has a gate of its own. The far end's "publish" is answered with undefined, and
    // the count of 1 shows that nothing was published again.
    EXPECT_TRUE(stream->client->receiveCall(QStringLiteral("publish"), {}).isUndefined());
    EXPECT_TRUE(log.contains(QStringLiteral("Refused remote call: publish")));
    EXPECT_EQ(stream->published.size(), 1);

    peertest::report(*stream, Code::PlayFailed, [](auto& e) { e.description = QStringLiteral("gone"); });
    EXPECT_TRUE(log.contains(QStringLiteral("Play failed because: gone")));
    n->unpublish();
    EXPECT_TRUE(stream->disposed);
}

} // namespace
