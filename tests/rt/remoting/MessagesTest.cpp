/*
 * Sends remoting messages, collections and proxies through the AMF3 encoder and decoder and checks
 * what comes back, and how a fault is built from an error message. Most checks are round trips,
 * one compares exact bytes, and one decodes bytes written by hand to hold fields the decoder does
 * not know. The remoting classes are registered once for the suite, before the first test, so that
 * the decoder can turn an alias back into its class.
 */
#include "rt/amf/Amf3.h"
#include "rt/amf/ByteArray.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/ObjectProxy.h"
#include "rt/core/PlainObject.h"
#include "rt/remoting/AcknowledgeMessageExt.h"
#include "rt/remoting/AsyncMessageExt.h"
#include "rt/remoting/CommandMessageExt.h"
#include "rt/remoting/ErrorMessage.h"
#include "rt/remoting/Fault.h"
#include "rt/remoting/RemotingClasses.h"

#include <gtest/gtest.h>

namespace remotingmessagestest {

using rt::Value;
using namespace rt::remoting;

class MessagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerRemotingClasses(); }
};

// Encodes and decodes in one step. The cast to M gives null when the value comes back as another
// class, so a message that lost its type fails at the caller.
template <class M>
std::shared_ptr<M> roundTrip(const std::shared_ptr<M>& message)
{
    return rt::Amf3::clone(Value(message)).template as<M>();
}

TEST_F(MessagesTest, SmallFormsCarryEveryFieldBack)
{
    const QString uid = QStringLiteral("0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D");
    const struct {
        const char* what;
        QString id;
    } ids[] = {
        {"a UUID travels as its 16 bytes", uid},
        {"any other text travels as text", QStringLiteral("id-7")},
        {"a UUID in lower case is not changed", uid.toLower()},
    };
    // One id fills all three id fields, because each of them has to choose between the byte form
    // and text. The lower-case UUID would come back in upper case if it were packed into bytes, so
    // it has to stay text.
    for (const auto& c : ids) {
        auto ack = rt::make<AcknowledgeMessageExt>();
        ack->body = Value(rt::Array::of({1, "二"}));
        ack->clientId = c.id;
        ack->destination = QStringLiteral("dest");
        ack->setHeader(QStringLiteral("DSId"), QStringLiteral("X"));
        ack->messageId = c.id;
        // Far beyond 32 bits, so a timestamp that passed through an int would not compare equal.
        ack->timestamp = 1700000000123.0;
        ack->timeToLive = 5000;
        ack->correlationId = c.id;
        const auto back = roundTrip(ack);
        ASSERT_TRUE(back) << c.what;
        EXPECT_EQ(back->clientId, c.id) << c.what;
        EXPECT_EQ(back->messageId, c.id) << c.what;
        EXPECT_EQ(back->correlationId, c.id) << c.what;
        EXPECT_EQ(back->destination, u"dest") << c.what;
        EXPECT_EQ(back->header(QStringLiteral("DSId")).toString(), u"X") << c.what;
        EXPECT_EQ(back->body.get("1").toString(), QString::fromUtf8("二")) << c.what;
        EXPECT_EQ(back->timestamp, 1700000000123.0) << c.what;
        EXPECT_EQ(back->timeToLive, 5000) << c.what;
    }
    // Fixes the exact bytes, since a round trip alone would also pass if both sides were wrong in
    // the same way. The id's 16 bytes follow a length byte of 0x21, which is 16 * 2 + 1 = 33. The
    // two closing zeros are the empty flag bytes of the asynchronous and acknowledgement parts.
    const QByteArray bytesForm = rt::Amf3::encode(Value([&] {
        auto ack = rt::make<AcknowledgeMessageExt>();
        ack->messageId = uid;
        return ack;
    }()));
    EXPECT_EQ(bytesForm.toHex().toStdString(), "0a070744534b"
                                               "8002"
                                               "0c210a1b2c3d4e5f4a6b8c7d9e0f1a2b3c4d"
                                               "00"
                                               "00");

    // Absent fields stay absent: nothing flagged, nothing written.
    const auto empty = roundTrip(rt::make<AcknowledgeMessageExt>());
    // Null is asked for, not just empty: an empty text or table here would mean that a missing
    // field had been made up.
    EXPECT_TRUE(empty->body.isNull());
    EXPECT_TRUE(empty->clientId.isNull());
    EXPECT_TRUE(empty->headers.isNull());

    auto command = rt::make<CommandMessageExt>();
    for (const int operation : {CommandMessage::LOGOUT_OPERATION, CommandMessage::SUBSCRIBE_OPERATION}) {
        command->operation = operation;
        EXPECT_EQ(roundTrip(command)->operation, operation) << "0 is left out, and read back as 0";
    }
    auto async = rt::make<AsyncMessageExt>();
    async->correlationId = QStringLiteral("c");
    EXPECT_EQ(roundTrip(async)->correlationId, u"c");
}

TEST_F(MessagesTest, FieldsOfANewerPeerAreSkipped)
{
    // DSK with, beyond the known fields: bit 2 of the second flag byte and a
    // third flag byte (abstract part), a third flag bit of the asynchronous
    // part, and a flagged field of the acknowledgement.
    const QByteArray bytes =
        QByteArray::fromHex("0a0707 44534b"
                            "91 84 01"        // body, message id; another byte: unknown bit 2; another: unknown bit 0
                            "0603 61"         // body "a"
                            "0603 6d"         // message id "m"
                            "0401"            // the unknown field of the second byte
                            "0402"            // the unknown field of the third byte
                            "05 0603 63 0403" // correlation id "c", unknown bit 2
                            "01 0404");       // an unknown field of the acknowledgement
    // Unknown values must be read and dropped in their place in the stream. Skipping one too few
    // or too many would shift what follows, so the correlation id, which comes after two unknown
    // values, shows that the reader kept its place.
    const auto ack = rt::Amf3::decode(bytes).as<AcknowledgeMessage>();
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->body.toString(), u"a");
    EXPECT_EQ(ack->messageId, u"m");
    EXPECT_EQ(ack->correlationId, u"c");
}

TEST_F(MessagesTest, ALoginNeverPrintsItsCredentials)
{
    auto login = rt::make<CommandMessage>();
    login->operation = CommandMessage::LOGIN_OPERATION;
    login->body = Value(QStringLiteral("dXNlcjpzZWNyZXQ="));
    EXPECT_FALSE(login->toString().contains(u"dXNlcjpzZWNyZXQ="));
    // The same body does appear for another operation. Without this half, the check above would
    // also pass if toString() left out the body of each command.
    login->operation = CommandMessage::CLIENT_PING_OPERATION;
    EXPECT_TRUE(login->toString().contains(u"dXNlcjpzZWNyZXQ="));
}

TEST_F(MessagesTest, CollectionsAndProxiesTravelUnderTheirAliases)
{
    const auto collection = rt::ArrayCollection::of({1, "b"});
    const QByteArray encoded = rt::Amf3::encode(Value(collection));
    // The alias stands in the bytes as plain text, so a search is enough to show which name the
    // peer will see.
    EXPECT_TRUE(encoded.contains("flex.messaging.io.ArrayCollection"));
    const auto back = rt::Amf3::decode(encoded).as<rt::ArrayCollection>();
    ASSERT_TRUE(back);
    back->addItem(Value(3));
    EXPECT_EQ(back->source()->length(), 3) << "changes reach the decoded array";

    const auto list = rt::Amf3::clone(Value(rt::ArrayList::create(rt::Array::of({"x"})))).as<rt::ArrayList>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getItemAt(0).toString(), u"x");

    const auto proxy = rt::Amf3::clone(Value(rt::ObjectProxy::create(Value(rt::PlainObject::create({{"k", 1}})))))
                           .as<rt::ObjectProxy>();
    ASSERT_TRUE(proxy);
    // Writes through the proxy after decoding, so the new member has to land in the wrapped object
    // and be listed after the decoded one.
    proxy->writeProperty(QStringLiteral("n"), Value(2));
    EXPECT_EQ(proxy->object().get("n").toInt(), 2) << "members reach the wrapped object";
    EXPECT_EQ(proxy->keys(), (QStringList{QStringLiteral("k"), QStringLiteral("n")}));
    // A proxy wrapped around itself would pass a member lookup back to itself without end, so it
    // is refused.
    EXPECT_THROW(proxy->setObject(Value(proxy)), rt::ArgumentError);
}

TEST_F(MessagesTest, AFaultCarriesTheErrorMessageAndPrintsIt)
{
    auto error =
        ErrorMessage::create(QStringLiteral("Server.Processing"), QStringLiteral("boom"), QStringLiteral("at x"));
    error->rootCause = Value("cause");
    error->extendedData = Value(rt::PlainObject::create({{"k", 1}}));
    const auto fault = Fault::fromMessage(*error);
    EXPECT_EQ(fault->faultCode(), u"Server.Processing");
    EXPECT_EQ(fault->message(), u"boom");
    EXPECT_EQ(fault->rootCause().toString(), u"cause");
    // The message's extendedData comes out under another name, as the fault's content().
    EXPECT_EQ(fault->content().get("k").toInt(), 1);
    EXPECT_EQ(fault->toString(),
              u"[RPC Fault faultString=\"boom\" faultCode=\"Server.Processing\" faultDetail=\"at x\"]");
    // Reads the detail by name through Value, not through a C++ getter, so the property must be
    // visible there too.
    EXPECT_EQ(Value(fault).get("faultDetail").toString(), u"at x");
}

} // namespace remotingmessagestest
