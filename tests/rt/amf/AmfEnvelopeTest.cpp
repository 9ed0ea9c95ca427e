/*
 * Checks how AMF packets and single AMF0 values are written and read. Two tables of factories
 * build values in C++; the tests find them by the names in the vector header, encode them, decode
 * the stored bytes, encode the result again and compare hex text. Other tests start from packets
 * built in place, from malformed byte strings or from damaged copies of the vectors, and expect a
 * matching packet or an AmfError. The cyclic cases also check that decoded objects are freed.
 */
#include "rt/amf/Amf0Reader.h"
#include "rt/amf/Amf0Writer.h"
#include "rt/amf/Amf3.h"
#include "rt/amf/AmfError.h"
#include "rt/amf/AmfPacket.h"
#include "rt/amf/ByteArray.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Array.h"
#include "rt/core/Dictionary.h"
#include "rt/core/ObjectProxy.h"
#include "rt/core/PlainObject.h"
#include "rt/core/TypedObject.h"
#include "rt/data/AmfEnvelopeVectors.h"
#include "rt/dates/Date.h"
#include "rt/remoting/AcknowledgeMessageExt.h"
#include "rt/remoting/CommandMessageExt.h"
#include "rt/remoting/ErrorMessage.h"
#include "rt/remoting/RemotingClasses.h"
#include "rt/remoting/RemotingMessage.h"
#include "rt/xml/Xml.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace amfenvelopetest {

using rt::AmfPacket;
using rt::Value;
using namespace rt::remoting;

// QByteArray::fromHex skips characters that are not hex digits, so the cases below can put spaces
// between fields: "0003 0000" and "00030000" give the same four bytes.
QByteArray bytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

Value array(std::initializer_list<Value> items)
{
    return Value(rt::Array::of(items));
}

Value object(std::initializer_list<std::pair<QString, Value>> entries)
{
    return Value(rt::PlainObject::create(entries));
}

std::string hexOf(const AmfPacket& packet)
{
    return packet.encode().toHex().toStdString();
}

std::string amf0HexOf(const Value& value)
{
    rt::ByteArray out;
    rt::Amf0Writer(out).writeValue(value);
    return out.data().toHex().toStdString();
}

// Decodes one value and expects it to use up the input, so that bytes left over fail the calling
// test. The check has to be an EXPECT, because the ASSERT macros return without a value and do not
// compile in a function that returns one.
Value amf0Decode(const QByteArray& data)
{
    rt::ByteArray in(data);
    rt::Amf0Reader reader(in);
    Value value = reader.readValue();
    EXPECT_EQ(in.bytesAvailable(), 0u);
    return value;
}

AmfPacket packetOf(std::uint16_t version, QString target, QString response, Value data)
{
    AmfPacket packet;
    packet.version = version;
    packet.bodies.append({std::move(target), std::move(response), std::move(data)});
    return packet;
}

class AmfEnvelopeTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The tests cast decoded bodies to the remoting
    // message types, so the classes are registered before a packet is decoded.
    static void SetUpTestSuite() { registerRemotingClasses(); }
};

// The packets behind the independent implementation's envelopes.
std::map<std::string, std::function<AmfPacket()>> referencePackets()
{
    // Maps a vector's name to a function that builds its packet, so a packet is made anew on each
    // call and tests share no objects. The names must match those in the vector header.
    return {
        {"request_remoting",
         [] {
             auto call = rt::make<RemotingMessage>();
             call->body = array({Value(QString::fromUtf8("城市")), 42.0});
             call->destination = QStringLiteral("homePageClientServiceRO");
             call->headers = object({{"DSEndpoint", "my-amf"}, {"DSId", "nil"}});
             call->messageId = QStringLiteral("0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D");
             call->timestamp = 1700000000000.0;
             call->timeToLive = 1073741824.0;
             call->operation = QStringLiteral("getHomePageList");
             // The arguments of a call travel as an array even when there is one, so the message
             // ends up at index "0" of the decoded body. The message replies below are the body
             // themselves.
             return packetOf(3, QStringLiteral("null"), QStringLiteral("/1"), array({Value(call)}));
         }},
        {"reply_small_ack",
         [] {
             auto item = rt::TypedObject::create(QStringLiteral("com.example.Item"),
                                                 {QStringLiteral("id"), QStringLiteral("title")}, false);
             item->set(QStringLiteral("id"), 7.0);
             item->set(QStringLiteral("title"), QString::fromUtf8("城市之声"));
             auto proxy = rt::ObjectProxy::create(object({{"note", Value(QString::fromUtf8("代理"))}}));
             auto ack = rt::make<AcknowledgeMessageExt>();
             ack->body = Value(rt::ArrayCollection::of({Value(item), Value(proxy)}));
             ack->timestamp = 1700000000123.0;
             ack->clientId = QStringLiteral("11223344-5566-4778-8899-AABBCCDDEEFF");
             ack->messageId = QStringLiteral("F0E1D2C3-B4A5-4697-8877-665544332211");
             ack->correlationId = QStringLiteral("0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D");
             return packetOf(3, QStringLiteral("/1/onResult"), QStringLiteral("null"), Value(ack));
         }},
        {"reply_error",
         [] {
             auto error = ErrorMessage::create(QStringLiteral("Server.Processing"), QString::fromUtf8("服务器错误"),
                                               QStringLiteral("at Service.method"));
             error->messageId = QStringLiteral("9A8B7C6D-5E4F-4321-8765-0123456789AB");
             error->timestamp = 1700000000456.0;
             error->timeToLive = 1073741824.0;
             error->correlationId = QStringLiteral("A1B2C3D4-E5F6-4789-8ABC-DEF012345678");
             return packetOf(3, QStringLiteral("/2/onStatus"), QStringLiteral("null"), Value(error));
         }},
        {"reply_small_command",
         [] {
             auto command = rt::make<CommandMessageExt>();
             command->headers = object({{"DSMessagingVersion", 1.0}});
             command->messageId = QStringLiteral("msg-7");
             command->correlationId = QStringLiteral("corr-7");
             command->operation = CommandMessage::CLIENT_PING_OPERATION;
             return packetOf(3, QStringLiteral("/3/onResult"), QStringLiteral("null"), Value(command));
         }},
        {"envelope_amf0",
         [] {
             AmfPacket packet = packetOf(0, QStringLiteral("echo.hello"), QStringLiteral("/4"),
                                         array({"hi", 2.5, object({{"k", true}})}));
             packet.headers.append({QStringLiteral("AppendToGatewayUrl"), false, Value(";jsessionid=abc")});
             return packet;
         }},
        {"whole_envelope",
         [] {
             AmfPacket packet = packetOf(3, QStringLiteral("/5/onResult"), QStringLiteral(""),
                                         object({{"answer", Value(QString::fromUtf8("好"))}, {"count", 3.0}}));
             packet.headers.append({QStringLiteral("DSId"), true, Value("nil")});
             return packet;
         }},
    };
}

TEST_F(AmfEnvelopeTest, EnvelopesMatchTheIndependentImplementationBothWays)
{
    const auto packets = referencePackets();
    for (const auto& vector : amfenvelopevectors::ENVELOPES) {
        const auto found = packets.find(vector.name);
        ASSERT_NE(found, packets.end()) << vector.name;
        // An exact vector is compared byte for byte. For the others this encoder's own output is
        // the expected text: the vector may spell the same content differently, but once decoded
        // and written again it has to come out as the packet built here does.
        const std::string expected = vector.exact ? std::string(vector.hex) : hexOf(found->second());
        if (vector.exact) {
            EXPECT_EQ(hexOf(found->second()), expected) << vector.name;
        }
        EXPECT_EQ(hexOf(AmfPacket::decode(bytes(vector.hex))), expected) << vector.name;
    }
    // Each vector was found in the map above, so with distinct names equal counts mean that no
    // reference packet is left without a vector.
    EXPECT_EQ(packets.size(), std::size(amfenvelopevectors::ENVELOPES));
}

TEST_F(AmfEnvelopeTest, DecodedMessagesHaveTheirClassesAndFields)
{
    const auto vector = [](const char* name) {
        for (const auto& v : amfenvelopevectors::ENVELOPES)
            if (std::string(v.name) == name)
                return AmfPacket::decode(bytes(v.hex));
        throw std::runtime_error(name);
    };

    const AmfPacket request = vector("request_remoting");
    EXPECT_EQ(request.version, 3);
    ASSERT_EQ(request.bodies.size(), 1);
    EXPECT_EQ(request.bodies[0].targetURI, u"null");
    EXPECT_EQ(request.bodies[0].responseURI, u"/1");
    // Index "0" is the first argument. The cast result is asserted before use, because a null
    // pointer would crash the checks that follow.
    const auto call = request.bodies[0].data.get("0").as<RemotingMessage>();
    ASSERT_TRUE(call);
    EXPECT_EQ(call->operation, u"getHomePageList");
    EXPECT_EQ(call->body.get("0").toString(), QString::fromUtf8("城市"));
    EXPECT_EQ(call->header(QStringLiteral("DSId")).toString(), u"nil");
    EXPECT_TRUE(call->clientId.isNull());
    EXPECT_EQ(call->timestamp, 1700000000000.0);

    // The small acknowledgement: ids from their bytes, the list as a collection.
    const auto ack = vector("reply_small_ack").bodies[0].data.as<AcknowledgeMessage>();
    ASSERT_TRUE(ack);
    // Asked for by its base class above, the object must still be of the Ext class that was
    // written.
    EXPECT_TRUE(std::dynamic_pointer_cast<AcknowledgeMessageExt>(ack));
    EXPECT_EQ(ack->clientId, u"11223344-5566-4778-8899-AABBCCDDEEFF");
    EXPECT_EQ(ack->messageId, u"F0E1D2C3-B4A5-4697-8877-665544332211");
    EXPECT_EQ(ack->correlationId, u"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D");
    EXPECT_EQ(ack->timestamp, 1700000000123.0);
    EXPECT_TRUE(ack->destination.isNull());
    const auto list = ack->body.as<rt::ArrayCollection>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->length(), 2);
    EXPECT_EQ(list->getItemAt(0).get("title").toString(), QString::fromUtf8("城市之声"));
    const auto proxy = list->getItemAt(1).as<rt::ObjectProxy>();
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->readProperty(QStringLiteral("note")).toString(), QString::fromUtf8("代理"));
    EXPECT_EQ(proxy->keys(), QStringList{QStringLiteral("note")});

    const auto error = vector("reply_error").bodies[0].data.as<ErrorMessage>();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->faultCode, u"Server.Processing");
    EXPECT_EQ(error->faultString, QString::fromUtf8("服务器错误"));
    EXPECT_TRUE(error->body.isNull());

    const auto command = vector("reply_small_command").bodies[0].data.as<CommandMessage>();
    ASSERT_TRUE(command);
    EXPECT_EQ(command->operation, CommandMessage::CLIENT_PING_OPERATION);
    EXPECT_EQ(command->messageId, u"msg-7");
    EXPECT_EQ(command->correlationId, u"corr-7");

    const AmfPacket whole = vector("whole_envelope");
    ASSERT_EQ(whole.headers.size(), 1);
    EXPECT_TRUE(whole.headers[0].mustUnderstand);
    EXPECT_EQ(whole.bodies[0].data.get("answer").toString(), QString::fromUtf8("好"));

    const AmfPacket amf0 = vector("envelope_amf0");
    EXPECT_EQ(amf0.version, 0);
    ASSERT_EQ(amf0.headers.size(), 1);
    EXPECT_EQ(amf0.headers[0].name, u"AppendToGatewayUrl");
    EXPECT_FALSE(amf0.headers[0].mustUnderstand);
    EXPECT_EQ(amf0.bodies[0].data.get("2").get("k").toBoolean(), true);
}

// Single AMF0 values by vector name, built on demand like the packets. Value() is undefined and
// Value::null() is null; they are separate entries because AMF0 has a marker for each.
std::map<std::string, std::function<Value()>> referenceValues()
{
    return {
        {"number", [] { return Value(1.5); }},
        {"string", [] { return Value("hello"); }},
        {"string_cjk", [] { return Value(QString::fromUtf8("城市之声")); }},
        {"null", [] { return Value::null(); }},
        {"undefined", [] { return Value(); }},
        {"boolean", [] { return Value(true); }},
        {"object",
         [] {
             return object({{"a", 1}, {"b", "x"}});
         }},
        {"strict_array",
         [] {
             return array({1, "two", true});
         }},
        {"date", [] { return Value(rt::Date::create(1700000000000.0)); }},
        {"typed_object",
         [] {
             auto person = rt::TypedObject::create(QStringLiteral("com.example.Person"));
             person->set(QStringLiteral("name"), "Li");
             person->set(QStringLiteral("age"), 30);
             return Value(person);
         }},
        {"references",
         [] {
             // Both members hold the same object, so the writer can put a reference in place of
             // the second one. The AMF0 test checks this identity at its end.
             const Value shared = object({{"id", 1}});
             return object({{"ref1", shared}, {"ref2", shared}});
         }},
        {"ecma_array",
         [] {
             // A named key next to the elements 1 and 2 rules out the strict array form, which has
             // no place for keys.
             const Value a = array({1, 2});
             a.set(QStringLiteral("Key"), Value("Value"));
             return a;
         }},
        {"avmplus",
         [] {
             return object({{"a", 1.0}});
         }},
    };
}

TEST_F(AmfEnvelopeTest, Amf0ValuesMatchTheIndependentImplementations)
{
    const auto values = referenceValues();
    for (const auto& vector : amfenvelopevectors::AMF0_VALUES) {
        const auto found = values.find(vector.name);
        ASSERT_NE(found, values.end()) << vector.name;
        const std::string expected = vector.exact ? std::string(vector.hex) : amf0HexOf(found->second());
        if (vector.exact) {
            EXPECT_EQ(amf0HexOf(found->second()), expected) << vector.name;
        }
        EXPECT_EQ(amf0HexOf(amf0Decode(bytes(vector.hex))), expected) << vector.name;
    }
    EXPECT_EQ(values.size(), std::size(amfenvelopevectors::AMF0_VALUES));

    // Picked by position: index 10 has to stay the entry with ref1 and ref2, so a vector inserted
    // before it needs this number changed. Comparing pointers shows that both members are one
    // object and not two equal copies.
    const Value shared = amf0Decode(bytes(amfenvelopevectors::AMF0_VALUES[10].hex));
    EXPECT_EQ(shared.get("ref1").objectPtr(), shared.get("ref2").objectPtr());
}

// Sends many kinds of value through each version and checks identity as well as content. The
// objects are built inside the loop, so nothing carries over from one version to the next.
TEST_F(AmfEnvelopeTest, OwnEnvelopesRoundTripInBothVersions)
{
    for (const std::uint16_t version : {AmfPacket::AMF0_VERSION, AmfPacket::AMF3_VERSION}) {
        const Value shared = object({{"id", 1}});
        const Value looped = object({{"name", "loop"}});
        // The object becomes a member of itself. A writer that did not record an object before
        // writing its members would keep descending here.
        looped.set(QStringLiteral("self"), looped);
        // Each of the 70000 characters takes three bytes in UTF-8, 210000 in total, more than the
        // 65535 that a 16-bit AMF0 string length can hold, so version 0 needs the long form.
        const QString longText(70000, QChar(u'长'));
        auto bytesValue = rt::ByteArray::create(bytes("00ff10"));
        auto dictionary = rt::Dictionary::create();
        dictionary->set(Value("k"), Value(2));

        AmfPacket packet;
        packet.version = version;
        packet.headers.append({QStringLiteral("DSId"), true, Value("abc")});
        packet.headers.append({QStringLiteral("Empty"), false, Value::null()});
        packet.bodies.append({QStringLiteral("svc.first"), QStringLiteral("/1"),
                              array({shared, shared, Value(longText), Value(rt::Xml::parse("<a b=\"1\">x</a>"))})});
        packet.bodies.append({QStringLiteral("svc.second"), QStringLiteral("/2"),
                              array({looped, Value(bytesValue), Value(dictionary), Value(rt::Date::create(5.0))})});

        const AmfPacket back = AmfPacket::decode(packet.encode());
        EXPECT_EQ(back.version, version);
        ASSERT_EQ(back.headers.size(), 2);
        EXPECT_TRUE(back.headers[0].mustUnderstand);
        EXPECT_EQ(back.headers[0].data.toString(), u"abc");
        EXPECT_TRUE(back.headers[1].data.isNull());
        ASSERT_EQ(back.bodies.size(), 2);
        EXPECT_EQ(back.bodies[1].targetURI, u"svc.second");
        EXPECT_EQ(back.bodies[1].responseURI, u"/2");

        const Value first = back.bodies[0].data;
        EXPECT_EQ(first.get("0").objectPtr(), first.get("1").objectPtr()) << "references within a body";
        EXPECT_EQ(first.get("2").toString(), longText);
        EXPECT_EQ(first.get("3").as<rt::Xml>()->toXMLString(), u"<a b=\"1\">x</a>");
        const Value second = back.bodies[1].data;
        EXPECT_EQ(second.get("0").get("self").objectPtr(), second.get("0").objectPtr()) << "a cycle";
        EXPECT_EQ(second.get("1").as<rt::ByteArray>()->data(), bytes("00ff10"));
        EXPECT_EQ(second.get("2").as<rt::Dictionary>()->get(Value("k")).toInt(), 2);
        EXPECT_EQ(second.get("3").as<rt::Date>()->time(), 5.0);
        EXPECT_EQ(packet.encode(), back.encode());

        // Has to come after the last encode, because the packet holds this same object and would
        // be written differently without the cycle. Left in place, the object would keep holding
        // itself.
        looped.set(QStringLiteral("self"), Value::null()); // the test's own cycle
    }
}

TEST_F(AmfEnvelopeTest, AnAmf3PeerWritesValuesBehindTheAvmPlusMarker)
{
    // The argument list stays an AMF0 strict array around AMF3 elements;
    // any other value goes as AMF3.
    const QByteArray call = packetOf(3, "t", "r", array({1, "a"})).encode();
    // The strict array marker 0a and the count 2 come first. Each element then starts with 11: 04
    // 01 is the integer 1, and 06 03 61 is the string "a", where 03 is length 1 shifted left by
    // one with the low bit set for inline text. That makes 5 + 3 + 4 = 12 bytes.
    EXPECT_EQ(call.right(12).toHex().toStdString(), "0a00000002"
                                                    "110401"
                                                    "11060361");
    const QByteArray reply = packetOf(3, "t", "r", Value("a")).encode();
    EXPECT_EQ(reply.right(4).toHex().toStdString(), "11060361");
    // In version 0 the same string stays AMF0: marker 02, the 16-bit length 0001, then 61.
    const QByteArray plain = packetOf(0, "t", "r", Value("a")).encode();
    EXPECT_EQ(plain.right(4).toHex().toStdString(), "02000161");
}

TEST_F(AmfEnvelopeTest, MalformedEnvelopesRaiseAmfError)
{
    // The fields follow the envelope's order: version, header count, headers, body count, then per
    // body the target, the response, a 32-bit length and the value. So "0000 0000 0001 0000 0000
    // ffffffff" is version 0, no headers and one body with two zero-length strings, and the value
    // under test comes next.
    const struct {
        const char* what;
        const char* hex;
    } cases[] = {
        {"empty", ""},
        {"unknown version", "0002 0000 0000"},
        {"bytes after the envelope", "0003 0000 0000 00"},
        {"more headers than bytes", "0003 ffff 0000"},
        {"more bodies than bytes", "0003 0000 ffff 0000"},
        {"a body without its value", "0003 0000 0001 0001 74 0001 72 ffffffff"},
        {"huge strict array", "0000 0000 0001 0000 0000 ffffffff 0a ffffffff 05"},
        {"huge long string", "0000 0000 0001 0000 0000 ffffffff 0c ffffffff 41"},
        {"reference beyond the table", "0000 0000 0001 0000 0000 ffffffff 07 0005"},
        {"object without its end marker", "0000 0000 0001 0000 0000 ffffffff 03 0001 61 05 0000 05"},
        {"movie clip", "0000 0000 0001 0000 0000 ffffffff 04"},
        {"unknown AMF0 marker", "0000 0000 0001 0000 0000 ffffffff 12"},
        {"a lone object end", "0000 0000 0001 0000 0000 ffffffff 09"},
        {"ECMA index far beyond the elements",
         "0000 0000 0001 0000 0000 ffffffff 08 00000001 000a 34323934393637323934 05 0000 09"},
        {"malformed XML document", "0000 0000 0001 0000 0000 ffffffff 0f 00000002 3c61"},
        {"malformed AMF3 behind the marker", "0003 0000 0001 0000 0000 ffffffff 11 0a 00"},
        {"a small message cut short", "0003 0000 0001 0000 0000 ffffffff 11 0a 07 07 44534b 01"},
        {"a message id that is the message itself", "0003 0000 0001 0000 0000 ffffffff 11 0a 07 07 44534b 02 0a00"},
        {"a time stamp that is a list", "0003 0000 0001 0000 0000 ffffffff 11 0a 07 07 44534b 20 0901 01"},
        {"a proxy that stands for itself", "0003 0000 0001 0000 0000 ffffffff 11 0a 07 3b "
                                           "666c65782e6d6573736167696e672e696f2e4f626a65637450726f7879 0a 00"},
    };
    // Another exception type, or none, fails the case. The strict array that claims 4294967295
    // elements is followed by a single byte, so the reader has to report the missing data; making
    // room for that many first could fail in another way.
    for (const auto& c : cases)
        EXPECT_THROW(AmfPacket::decode(bytes(c.hex)), rt::AmfError) << c.what;
}

TEST_F(AmfEnvelopeTest, NestingIsBoundedBothWays)
{
    // Builds an AMF0 envelope whose value is a null inside depth strict arrays of one element
    // each: depth 2 gives 0a 00000001 0a 00000001 05.
    const auto nested = [](int depth) {
        QByteArray value;
        for (int i = 0; i < depth; ++i)
            value += bytes("0a00000001");
        return bytes("0000 0000 0001 0000 0000 ffffffff") + value + bytes("05");
    };
    // Both sides of the limit are tried: MAX_DEPTH arrays still decode, one more raises.
    EXPECT_NO_THROW(AmfPacket::decode(nested(rt::Amf3::MAX_DEPTH)));
    EXPECT_THROW(AmfPacket::decode(nested(rt::Amf3::MAX_DEPTH + 1)), rt::AmfError);

    Value deep = Value::null();
    // i runs from 0 through MAX_DEPTH, so the null is wrapped MAX_DEPTH + 1 times, one level more
    // than the writer accepts.
    for (int i = 0; i <= rt::Amf3::MAX_DEPTH; ++i)
        deep = array({deep});
    EXPECT_THROW(packetOf(0, "t", "r", deep).encode(), rt::AmfError);
}

TEST_F(AmfEnvelopeTest, TruncatedAndGarbledEnvelopesRaiseErrorsOnly)
{
    for (const auto& vector : amfenvelopevectors::ENVELOPES) {
        const QByteArray sample = bytes(vector.hex);
        // n stops short of the full size, so each cut drops at least one byte, and n = 0 is the
        // empty input. No shortened vector may pass as a packet.
        for (qsizetype n = 0; n < sample.size(); ++n)
            EXPECT_THROW(AmfPacket::decode(sample.left(n)), rt::AmfError) << vector.name << " cut at " << n;
        for (qsizetype at = 0; at < sample.size(); ++at) {
            // Puts each of these values in place of each byte in turn. The changed packet may
            // still be well formed, so decoding may succeed; another kind of exception would leave
            // the try block and fail the test.
            for (const char replacement : {'\x00', '\x01', '\x07', '\x11', '\x7f', '\x80', '\xff'}) {
                QByteArray garbled = sample;
                garbled[at] = replacement;
                try {
                    AmfPacket::decode(garbled);
                } catch (const rt::AmfError&) {
                }
            }
        }
    }
}

// Decoded cycles must stay intact while they are held and be gone once nothing outside holds them.
// Shared pointers alone do not achieve the second part, since an object that holds itself never
// reaches a count of zero.
TEST_F(AmfEnvelopeTest, CyclicValuesReadBackWhileHeldAndAreFreedOnceLetGo)
{
    // In the hex, reference 0 (07 0000 in AMF0, 0a00 in AMF3) points to the outermost value, the
    // first one in the reference table.
    const struct {
        const char* name;
        const char* hex;
        const char* back; // the member that refers to the value itself
        std::uint16_t version;
    } cases[] = {
        {"AMF0 object holding itself", "03 0004 73656c66 070000 000009", "self", AmfPacket::AMF0_VERSION},
        {"AMF0 array holding itself", "0a 00000001 070000", "0", AmfPacket::AMF0_VERSION},
        {"AMF3 inside AMF0", "11 0a0b01 0973656c66 0a00 01", "self", AmfPacket::AMF3_VERSION},
    };
    for (const auto& c : cases) {
        // An envelope of one undefined body (AMF0 06, AMF3 11 00) with the value in its place.
        const qsizetype undefinedBytes = c.version == AmfPacket::AMF3_VERSION ? 2 : 1;
        // Encodes an undefined body, drops its bytes from the end and appends the case's value, so
        // the start of the envelope comes from the encoder.
        const QByteArray envelope =
            packetOf(c.version, "t", "r", Value()).encode().chopped(undefinedBytes) + bytes(c.hex);
        // Repeated, so that the sanitizer build sees any that stays behind.
        for (int i = 0; i < 1000; ++i) {
            // Declared outside the inner block so that it outlives the packet and the value,
            // without keeping the object alive itself.
            std::weak_ptr<rt::Object> object;
            {
                const AmfPacket packet = AmfPacket::decode(envelope);
                const Value value = packet.bodies.value(0).data;
                ASSERT_TRUE(value.isObject()) << c.name;
                ASSERT_EQ(value.get(c.back).objectPtr(), value.objectPtr()) << c.name;
                ASSERT_TRUE(packet.encode().endsWith(bytes(c.hex))) << c.name;
                object = value.objectPtr()->weak_from_this();
            }
            // Packet and value are gone here, so an object still alive would be holding itself.
            ASSERT_TRUE(object.expired()) << c.name;
        }
    }
}

} // namespace amfenvelopetest
