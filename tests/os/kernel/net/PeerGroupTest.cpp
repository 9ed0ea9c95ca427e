/*
 * Drives a peer group against a transport double that records joins and sent messages and lets the
 * test play the network's part. Calls on the group end up in the sent list of a membership, while
 * reports and received messages enter through that membership and come out as events, which
 * record() gathers by type in heard. The group joins only on first use, so tests that inject
 * something fetch the membership first. The connection is opened by the double, so no real peer is
 * involved.
 */
#include "os/kernel/net/PeerGroup.h"

#include "PeerTransportDouble.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/event/PeerEvent.h"
#include "os/kernel/net/IPeer.h"
#include "os/kernel/net/PeerEventCodec.h"
#include "rt/core/Array.h"
#include "rt/log/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using os::kernel::event::ActionEvent;
using os::kernel::event::PeerEvent;
using os::kernel::net::PeerEventCodec;
using os::kernel::net::PeerGroup;
using peertest::Code;

struct PeerGroupTest : peertest::PeerTest {
    void SetUp() override
    {
        PeerTest::SetUp();
        group = std::dynamic_pointer_cast<PeerGroup>(manager->getGroup(QStringLiteral("g")));
    }

    // The membership the group joined on first use.
    std::shared_ptr<peertest::FakeMembership> membership()
    {
        // This call makes the group join if it has not done so yet. The last membership is the
        // current one, as a join after a disconnect adds another.
        group->groupMembership();
        return fake->connection()->memberships.back();
    }

    static rt::Value envelope(const rt::Value& body)
    {
        // A peer event travels as a record whose one field is the envelope key. The malformed
        // cases below build on this shape.
        return rt::PlainObject::create({{PeerEventCodec::ENVELOPE, body}});
    }

    std::shared_ptr<PeerGroup> group;
};

TEST_F(PeerGroupTest, JoinsOnFirstUseWithItsDescriptor)
{
    // Getting the group during setup has not opened a connection.
    EXPECT_TRUE(fake->connections.empty());
    const auto descriptor = group->groupDescriptor();
    EXPECT_TRUE(descriptor->postingEnabled && descriptor->serverChannelEnabled &&
                descriptor->objectReplicationEnabled && descriptor->multicastEnabled &&
                descriptor->ipMulticastMemberUpdatesEnabled);
    EXPECT_EQ(descriptor->ipMulticastAddresses(), QStringList{PeerGroup::IP_MULTICAST_ADDRESS});

    membership();
    ASSERT_EQ(fake->connection()->joined.size(), 1);
    EXPECT_EQ(fake->connection()->joined[0], descriptor->textWithAuthorizations());
    group->cast(QStringLiteral("x"));
    // The cast goes through the membership that is already there and does not join again.
    EXPECT_EQ(fake->connection()->joined.size(), 1);

    // A name cannot smuggle rights into the text.
    const auto sneaky = rt::make<PeerGroup>(QStringLiteral("a&posting"));
    // With posting turned off, "&posting" could only come from the name, so its absence shows that
    // the name was not copied in as it stands.
    sneaky->groupDescriptor()->postingEnabled = false;
    EXPECT_FALSE(sneaky->groupDescriptor()->textWithAuthorizations().contains(QStringLiteral("&posting")));
}

TEST_F(PeerGroupTest, SendsMessagesThroughTheMembershipAndAnswersTheirIds)
{
    const auto m = membership();
    const rt::Value message = QStringLiteral("hello");
    EXPECT_EQ(group->cast(message), QStringLiteral("m1"));
    EXPECT_EQ(group->sendToNearest(message, QStringLiteral("p7")), QStringLiteral("m2"));
    EXPECT_EQ(group->sendToAllNeighbors(message), QStringLiteral("m3"));
    const auto peer = group->getPeer(QStringLiteral("n"));
    // The peer sends through the membership of its group, so its message continues the same run of
    // ids with "m4".
    EXPECT_EQ(peer->sendToNeighbor(message, QStringLiteral("n1")), QStringLiteral("m4"));
    ASSERT_EQ(m->sent.size(), 4u);
    EXPECT_EQ(m->sent[0].route, QStringLiteral("post"));
    // The peer id is turned into a group address first: "p7" goes out as "addr-p7".
    EXPECT_EQ(m->sent[1].route, QStringLiteral("nearest addr-p7"));
    EXPECT_EQ(m->sent[2].route, QStringLiteral("all"));
    EXPECT_EQ(m->sent[3].route, QStringLiteral("neighbor n1"));
    EXPECT_TRUE(m->sent[0].message.strictEquals(message));

    m->failing = true;
    // A send that fails answers null in place of an id, for the group and for a peer alike.
    EXPECT_TRUE(group->cast(message).isNull());
    EXPECT_TRUE(peer->sendToAllNeighbors(message).isNull());
}

TEST_F(PeerGroupTest, KeepsNeighbourEntriesApartFromTheNeighbourCount)
{
    EXPECT_TRUE(group->getNeighbor(QStringLiteral("n")).isNull());
    group->addNeighbor(QStringLiteral("n"), QStringLiteral("p1"));
    group->addNeighbor(QStringLiteral("n"), QStringLiteral("p2"));
    group->removeNeighbor(QStringLiteral("unknown"));
    group->removeNeighbor(QStringLiteral("n"));
    // Two adds and one remove under the same name leave one entry, the one with "p2". Removing an
    // unknown name takes nothing away.
    ASSERT_EQ(group->neighbors()->length(), 1);
    EXPECT_EQ(group->getNeighbor(QStringLiteral("n")).get(QStringLiteral("peerID")).toString(), QStringLiteral("p2"));

    rt::LogCapture log;
    const auto m = membership();
    for (const char* id : {"a1", "a2"}) {
        peertest::report(*m, Code::NeighborConnect, [id](auto& e) {
            e.neighbor = QString::fromLatin1(id);
            e.peerID = QStringLiteral("peer-") + QString::fromLatin1(id);
        });
    }
    // The count goes 1, 2 and back to 1. This report carries no neighbour or peer id, so the last
    // log line has the number alone.
    peertest::report(*m, Code::NeighborDisconnect);
    EXPECT_TRUE(log.contains(QStringLiteral("1 neighbor(s): a1, peer: peer-a1")));
    EXPECT_TRUE(log.contains(QStringLiteral("2 neighbor(s): a2, peer: peer-a2")));
    EXPECT_TRUE(log.messages().contains(QStringLiteral("1 neighbor(s)")));
    // The connection reports changed only the count. The entry added by hand is still the only
    // one.
    EXPECT_EQ(group->neighbors()->length(), 1);
}

TEST_F(PeerGroupTest, AnnouncesStreamsAndMessagesOfTheGroup)
{
    const auto m = membership();
    for (const QString& type : {PeerGroup::PUBLISH, PeerGroup::UNPUBLISH, PeerGroup::MESSAGE})
        record(*group, type);

    peertest::report(*m, Code::MulticastPublish, [](auto& e) { e.name = QStringLiteral("s1"); });
    peertest::report(*m, Code::MulticastUnpublish, [](auto& e) { e.name = QStringLiteral("s1"); });
    const auto text = rt::PlainObject::create({{"text", QStringLiteral("hi")}});
    m->receive(text);
    // A message sent directly to this member is announced under the same type as a posted one,
    // which makes two.
    m->receive(QStringLiteral("direct"), Code::SendToReceived);

    ASSERT_EQ(heard[PeerGroup::PUBLISH].size(), 1u);
    const auto published = std::dynamic_pointer_cast<ActionEvent>(heard[PeerGroup::PUBLISH][0]);
    ASSERT_TRUE(published);
    EXPECT_EQ(published->data().get(QStringLiteral("name")).toString(), QStringLiteral("s1"));
    // The notice carries the group itself as the peer, next to the stream's name.
    EXPECT_EQ(published->data().get(QStringLiteral("peer")).objectPtr(), group.get());
    EXPECT_EQ(heard[PeerGroup::UNPUBLISH].size(), 1u);
    ASSERT_EQ(heard[PeerGroup::MESSAGE].size(), 2u);
    // The message object is passed on as it is, without a copy.
    EXPECT_EQ(std::dynamic_pointer_cast<ActionEvent>(heard[PeerGroup::MESSAGE][0])->data().objectPtr(), text.get());
    // Announcing what came in must not send anything out.
    EXPECT_TRUE(m->sent.empty());
}

TEST_F(PeerGroupTest, APeerEventGoesToTheNeighboursAndArrivesUnderItsOwnType)
{
    const auto m = membership();
    record(*group, QStringLiteral("chat"));
    const auto data = rt::PlainObject::create({{"text", QStringLiteral("hi")}, {"tags", rt::Array::of({1, 2})}});

    EXPECT_TRUE(group->dispatchEvent(rt::makeEvent<PeerEvent>(QStringLiteral("chat"), data, QStringLiteral("ctx"))));
    // Dispatching a peer event sends it and does not call the group's own listeners. They hear the
    // event only when it comes in from the network.
    EXPECT_TRUE(heard.isEmpty());
    ASSERT_EQ(m->sent.size(), 1u);
    EXPECT_EQ(m->sent[0].route, QStringLiteral("all"));

    // What one group sent, another receives as the same event, kept local.
    m->receive(m->sent[0].message);
    ASSERT_EQ(heard[QStringLiteral("chat")].size(), 1u);
    const auto received = std::dynamic_pointer_cast<PeerEvent>(heard[QStringLiteral("chat")][0]);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->data().get(QStringLiteral("text")).toString(), QStringLiteral("hi"));
    // An array turns into text with commas between its items, so [1, 2] reads "1,2" after the
    // round trip.
    EXPECT_EQ(received->data().get(QStringLiteral("tags")).toString(), QStringLiteral("1,2"));
    EXPECT_EQ(received->context().toString(), QStringLiteral("ctx"));
    // A received event is dispatched locally and not sent on. Otherwise two groups would pass the
    // same event back and forth without end.
    EXPECT_EQ(m->sent.size(), 1u);

    m->failing = true;
    // The return value tells whether the event went out, so a failed send gives false.
    EXPECT_FALSE(group->dispatchEvent(rt::makeEvent<PeerEvent>(QStringLiteral("chat"))));
    // Framework objects do not travel.
    m->failing = false;
    EXPECT_FALSE(group->dispatchEvent(rt::makeEvent<PeerEvent>(QStringLiteral("chat"), rt::ArrayList::create())));
    // The event with the list was refused before it reached the transport, so the count has not
    // moved.
    EXPECT_EQ(m->sent.size(), 1u);
}

TEST_F(PeerGroupTest, AReceivedMessageEventReachesTheGroupAndItsPeersOnce)
{
    const auto m = membership();
    const auto peer = group->getPeer(QStringLiteral("n"));
    peer->peerGroup();
    record(*group, PeerGroup::MESSAGE);
    record(*peer, PeerGroup::MESSAGE);

    m->receive(envelope(rt::PlainObject::create({{"type", QStringLiteral("message")}, {"data", 5}})));
    // Both recordings share one key, so 2 means once at the group and once at the peer. A repeated
    // delivery would make it 3.
    ASSERT_EQ(heard[PeerGroup::MESSAGE].size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<PeerEvent>(heard[PeerGroup::MESSAGE][1]));
    EXPECT_TRUE(m->sent.empty());
}

TEST_F(PeerGroupTest, DropsMalformedPeerEventsWithAWarning)
{
    const auto m = membership();
    // These are the types the cases below try to reach, so an event that slipped through would be
    // heard.
    for (const QString& type : {QStringLiteral("chat"), PeerGroup::PUBLISH, PeerGroup::MESSAGE})
        record(*group, type);
    rt::Value deep = 1;
    // Wraps the number 1 in one array more than the allowed depth, so the value lies just past the
    // limit.
    for (int i = 0; i < PeerEventCodec::MAX_DEPTH + 1; ++i)
        deep = rt::Array::of({deep});
    const auto body = [](std::initializer_list<std::pair<QString, rt::Value>> entries) {
        return rt::Value(rt::PlainObject::create(entries));
    };

    // The cases each break one rule. A stream notice is refused although its type is well formed,
    // since only the group itself may announce streams, and a field beside the envelope spoils a
    // body that is otherwise valid.
    const std::pair<const char*, rt::Value> cases[] = {
        {"no record", envelope(QStringLiteral("chat"))},
        {"no type", envelope(body({{"data", 1}}))},
        {"type not text", envelope(body({{"type", 7}}))},
        {"ill-formed type", envelope(body({{"type", QStringLiteral("a b")}}))},
        {"overlong type", envelope(body({{"type", QString(PeerEventCodec::MAX_TYPE_LENGTH + 1, QLatin1Char('a'))}}))},
        {"faked stream notice", envelope(body({{"type", PeerGroup::PUBLISH}, {"data", 1}}))},
        {"extra field", envelope(body({{"type", QStringLiteral("chat")}, {"secret", 1}}))},
        {"framework object", envelope(body({{"type", QStringLiteral("chat")}, {"data", rt::ArrayList::create()}}))},
        {"too deep", envelope(body({{"type", QStringLiteral("chat")}, {"context", deep}}))},
        {"extra envelope field",
         rt::PlainObject::create({{PeerEventCodec::ENVELOPE, body({{"type", QStringLiteral("chat")}})}, {"x", 1}})},
    };
    for (const auto& [label, message] : cases) {
        // A new capture for each case keeps an earlier warning from satisfying a later check.
        rt::LogCapture log;
        m->receive(message);
        EXPECT_TRUE(log.contains(QStringLiteral("dropped a malformed peer event"))) << label;
        // The warning must not repeat what the message contained. "secret" is the field name used
        // in one of the cases.
        EXPECT_FALSE(log.contains(QStringLiteral("secret"))) << label;
    }
    EXPECT_TRUE(heard.isEmpty());
}

TEST_F(PeerGroupTest, ADisconnectDropsTheMembershipAndTheNextUseJoinsAgain)
{
    const auto first = membership();
    manager->connect();
    fake->connection()->succeed();
    // The connection has to succeed before it fails, so that this is the loss of a working
    // connection.
    fake->connection()->fail();
    // The old membership is closed exactly once, not again on later use.
    EXPECT_EQ(first->closed, 1);

    group->cast(QStringLiteral("again"));
    EXPECT_EQ(fake->connection()->joined.size(), 2);
    // The message goes to the new membership only; the dropped one stays unused.
    EXPECT_TRUE(first->sent.empty());
    EXPECT_EQ(fake->connection()->memberships.back()->sent.size(), 1u);
}

TEST_F(PeerGroupTest, ThePeerWithoutANameIsTheSignedInPrincipal)
{
    const auto anonymous = group->getPeer();
    EXPECT_TRUE(anonymous->name().isNull());
    EXPECT_EQ(group->getPeer(QStringLiteral("")), anonymous);

    auto surface = std::make_shared<peertest::FakeSurface>();
    surface->controller->user = rt::PlainObject::create({{"name", QStringLiteral("li")}});
    // The surface is installed after the group and the first peer were made, so the principal has
    // to be looked up at each getPeer() call and not kept from earlier.
    os::kernel::core::Core::setSurface(surface);
    const auto signedIn = group->getPeer();
    EXPECT_EQ(signedIn->name(), QStringLiteral("li"));
    EXPECT_EQ(signedIn->group(), QStringLiteral("g"));
    // Asking by the principal's name finds the same peer, so peers are kept by name.
    EXPECT_EQ(group->getPeer(QStringLiteral("li")), signedIn);
    // Signing in does not rename the earlier peer, which remains a separate object.
    EXPECT_NE(signedIn, anonymous);
}

} // namespace
