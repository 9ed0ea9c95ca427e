/*
 * Exercises ByteArray by writing or loading bytes, comparing them as hex text and reading them
 * back. Reading and writing share one position, and a write leaves it behind the last byte
 * written, so the tests set it back to 0 before they read what they wrote. Further tests cover
 * failed reads, changes of length, copying between arrays and creating the class by name.
 */
#include "rt/amf/ByteArray.h"

#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/core/PlainObject.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using rt::ByteArray;

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// One number written and read back. read returns double for each kind, which holds the integers
// and the float used here exactly, so the result can be compared for equality.
struct NumberCase {
    const char* name;
    std::function<void(ByteArray&)> write;
    const char* bigEndian;
    const char* littleEndian;
    std::function<double(ByteArray&)> read;
    double expected;
};

TEST(ByteArrayTest, NumbersInBothByteOrders)
{
    // Writes keep the low bits: writeByte(0x1ff) stores ff, which reads as -1 signed, and the ff
    // from writeByte(-1) reads as 255 unsigned. The float 1.5 is exact in single precision; -0.1
    // would not read back equal.
    const NumberCase cases[] = {
        {"short", [](ByteArray& b) { b.writeShort(-2); }, "fffe", "feff", [](ByteArray& b) { return b.readShort(); },
         -2},
        {"ushort", [](ByteArray& b) { b.writeShort(0xfffe); }, "fffe", "feff",
         [](ByteArray& b) { return b.readUnsignedShort(); }, 0xfffe},
        {"int", [](ByteArray& b) { b.writeInt(-2); }, "fffffffe", "feffffff", [](ByteArray& b) { return b.readInt(); },
         -2},
        {"uint", [](ByteArray& b) { b.writeUnsignedInt(0x01020304); }, "01020304", "04030201",
         [](ByteArray& b) { return b.readUnsignedInt(); }, 0x01020304},
        {"float", [](ByteArray& b) { b.writeFloat(1.5); }, "3fc00000", "0000c03f",
         [](ByteArray& b) { return b.readFloat(); }, 1.5},
        {"double", [](ByteArray& b) { b.writeDouble(-0.1); }, "bfb999999999999a", "9a9999999999b9bf",
         [](ByteArray& b) { return b.readDouble(); }, -0.1},
        {"byte", [](ByteArray& b) { b.writeByte(0x1ff); }, "ff", "ff", [](ByteArray& b) { return b.readByte(); }, -1},
        {"ubyte", [](ByteArray& b) { b.writeByte(-1); }, "ff", "ff", [](ByteArray& b) { return b.readUnsignedByte(); },
         255},
    };
    for (const NumberCase& c : cases) {
        for (const bool little : {false, true}) {
            ByteArray bytes;
            if (little)
                bytes.setEndian(ByteArray::Endian::LittleEndian);
            c.write(bytes);
            EXPECT_EQ(bytes.data().toHex(), QByteArray(little ? c.littleEndian : c.bigEndian)) << c.name;
            bytes.setPosition(0);
            EXPECT_EQ(c.read(bytes), c.expected) << c.name;
            EXPECT_EQ(bytes.bytesAvailable(), 0u) << c.name;
        }
    }
}

TEST(ByteArrayTest, ReadingPastTheEndRaisesEOFAndKeepsThePosition)
{
    const struct {
        const char* name;
        const char* hex; // read from offset 1
        std::function<void(ByteArray&)> read;
    } cases[] = {
        {"boolean", "00", [](ByteArray& b) { b.readBoolean(); }},
        {"short", "0001", [](ByteArray& b) { b.readShort(); }},
        {"int", "00010203", [](ByteArray& b) { b.readInt(); }},
        {"double", "0001020304050607", [](ByteArray& b) { b.readDouble(); }},
        {"utf length", "0000", [](ByteArray& b) { b.readUTF(); }},
        {"utf text", "00000341", [](ByteArray& b) { b.readUTF(); }},
        {"utf bytes", "00414243", [](ByteArray& b) { b.readUTFBytes(4); }},
        {"bytes", "00414243",
         [](ByteArray& b) {
             ByteArray target;
             b.readBytes(target, 0, 4);
         }},
    };
    // Reading starts at offset 1, so a position reset to 0 would show as a failure. In "utf text"
    // the length 0003 is there but only one byte follows; the position must still be 1 afterwards,
    // before the length.
    for (const auto& c : cases) {
        ByteArray bytes(hex(c.hex));
        bytes.setPosition(1);
        try {
            c.read(bytes);
            ADD_FAILURE() << c.name << " read past the end";
        } catch (const rt::EOFError& e) {
            EXPECT_EQ(e.errorID(), 2030) << c.name;
        }
        EXPECT_EQ(bytes.position(), 1u) << c.name;
    }
    ByteArray empty;
    EXPECT_THROW(empty.readObject(), rt::Error);
}

TEST(ByteArrayTest, TextsAreUtf8)
{
    ByteArray bytes;
    bytes.writeUTF(QStringLiteral("wvb.init"));
    bytes.writeUTF(QStringLiteral("城市"));
    bytes.writeUTFBytes(QStringLiteral("é"));
    // writeUTF puts a 16-bit byte count first: 0008 for eight ASCII characters, 0006 for two
    // characters of three bytes each. writeUTFBytes writes c3a9 with no count, so the reader below
    // has to ask for 2 bytes.
    EXPECT_EQ(bytes.data().toHex(), QByteArray("00087776622e696e6974"
                                               "0006e59f8ee5b882"
                                               "c3a9"));
    bytes.setPosition(0);
    EXPECT_EQ(bytes.readUTF(), QStringLiteral("wvb.init"));
    EXPECT_EQ(bytes.readUTF(), QStringLiteral("城市"));
    EXPECT_EQ(bytes.readUTFBytes(2), QStringLiteral("é"));

    // 70000 bytes do not fit the 16-bit count, whose largest value is 65535.
    EXPECT_THROW(bytes.writeUTF(QString(70000, u'a')), rt::RangeError);
    EXPECT_EQ(ByteArray(hex("efbbbf4142")).toString(), QStringLiteral("AB"));
}

TEST(ByteArrayTest, LengthAndPositionGrowWithZeros)
{
    ByteArray bytes(hex("01020304"));
    bytes.setPosition(4);
    // Shrinking pulls the position back from 4 to the new end, 2. Growing again adds a zero, not
    // the old 03.
    bytes.setLength(2);
    EXPECT_EQ(bytes.position(), 2u);
    bytes.setLength(3);
    EXPECT_EQ(bytes.data().toHex(), QByteArray("010200"));

    // The position may lie past the end. Writing at 5 in a 3-byte array fills offsets 3 and 4 with
    // zeros.
    bytes.setPosition(5);
    bytes.writeByte(9);
    EXPECT_EQ(bytes.data().toHex(), QByteArray("010200000009"));
    bytes.setPosition(1);
    bytes.writeShort(0x0a0b); // overwrites in place
    EXPECT_EQ(bytes.data().toHex(), QByteArray("010a0b000009"));
    EXPECT_EQ(bytes.bytesAvailable(), 3u);

    bytes.clear();
    EXPECT_EQ(bytes.length(), 0u);
    EXPECT_EQ(bytes.position(), 0u);
}

TEST(ByteArrayTest, BytesWithOffsetAndLength)
{
    ByteArray source(hex("0102030405"));
    ByteArray target(hex("aa"));
    source.setPosition(1);
    source.readBytes(target, 2, 3); // past target's end: the gap is zero-filled
    EXPECT_EQ(target.data().toHex(), QByteArray("aa00020304"));
    EXPECT_EQ(target.position(), 0u);
    EXPECT_EQ(source.position(), 4u);

    ByteArray out;
    out.writeBytes(source, 3);    // to the end
    out.writeBytes(source, 0, 1); // one byte
    EXPECT_EQ(out.data().toHex(), QByteArray("040501"));
    EXPECT_THROW(out.writeBytes(source, 4, 2), rt::RangeError);
    EXPECT_THROW(out.writeBytes(source, 6), rt::RangeError);

    // Into itself.
    source.setPosition(0);
    // Source and target are one buffer: the bytes 01 02 from the start replace 04 05 at offset 3,
    // and the length stays 5.
    source.readBytes(source, 3, 2);
    EXPECT_EQ(source.data().toHex(), QByteArray("0102030102"));
}

TEST(ByteArrayTest, ObjectsTravelAsAmf3)
{
    ByteArray bytes;
    bytes.writeObject(rt::Value(rt::PlainObject::create({{"a", 1}})));
    bytes.writeObject(rt::Value(QStringLiteral("x")));
    // The object takes 0a0b01, the key 0361, the integer 0401 and the closing 01; the string
    // 060378 follows directly. AMF3 values mark their own end, so the two reads need no separator.
    EXPECT_EQ(bytes.data().toHex(), QByteArray("0a0b010361040101060378"));
    bytes.setPosition(0);
    EXPECT_EQ(bytes.readObject().get("a").toInt(), 1);
    EXPECT_EQ(bytes.readObject().toString(), QStringLiteral("x"));
    EXPECT_EQ(bytes.bytesAvailable(), 0u);
}

TEST(ByteArrayTest, IsAFrameworkClassByName)
{
    const rt::Class* cls = rt::ClassRegistry::instance().find(QStringLiteral("ByteArray"));
    ASSERT_NE(cls, nullptr);
    const rt::Value bytes(std::static_pointer_cast<rt::Object>(cls->newInstance()));
    EXPECT_TRUE(rt::IDataInput::staticClass().isInstance(bytes));
    EXPECT_TRUE(rt::IDataOutput::staticClass().isInstance(bytes));
    // Sets the length by property name; with the position still at 0, the three new bytes are
    // available.
    bytes.set(QStringLiteral("length"), rt::Value(3));
    EXPECT_EQ(bytes.get(QStringLiteral("bytesAvailable")).toInt(), 3);
}

} // namespace
