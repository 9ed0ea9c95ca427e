/*
 * Implements a growable byte buffer with one position that reads and writes share, so reading back
 * what was just written needs the position moved back first. Scalar, text and block reads go
 * through take(), which has consume() check the range and raises EOFError without moving. Scalar,
 * text and block writes end in writeRawBytes(), which grows the array and enforces the length
 * limit. Objects are handed to the AMF3 reader and writer, which work on this same array. Byte
 * order matters only to readNumber() and writeNumber().
 */
#include "rt/amf/ByteArray.h"

#include "rt/amf/Amf3Reader.h"
#include "rt/amf/Amf3Writer.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"

#include <QtEndian>

#include <cstring>

namespace rt {

RT_DEFINE_CLASS(ByteArray, "ByteArray", b)
{
    // bytesAvailable has no setter because it is derived from the length and the position.
    b.base<Object>()
        .implements<IDataInput>()
        .implements<IDataOutput>()
        .property("length", &ByteArray::length, &ByteArray::setLength)
        .property("position", &ByteArray::position, &ByteArray::setPosition)
        .property("bytesAvailable", &ByteArray::bytesAvailable);
}

namespace {
// The largest value an unsigned 32-bit length or position can hold; in a longer array both would
// wrap.
constexpr qsizetype MAX_LENGTH = 0xffffffffLL;

EOFError endOfFile()
{
    return EOFError(QStringLiteral("End of file was encountered."), 2030);
}

RangeError outOfBounds()
{
    return RangeError(QStringLiteral("The supplied index is out of bounds."), 2006);
}

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}
} // namespace

std::shared_ptr<ByteArray> ByteArray::create(QByteArray bytes)
{
    return make<ByteArray>(std::move(bytes));
}

void ByteArray::setLength(std::uint32_t length)
{
    const qsizetype old = m_data.size();
    m_data.resize(static_cast<qsizetype>(length));
    // Qt's resize() leaves the added bytes uninitialised, so they are zeroed here; a write past
    // the end relies on this to fill its gap.
    if (m_data.size() > old)
        std::memset(m_data.data() + old, 0, static_cast<std::size_t>(m_data.size() - old));
    m_position = std::min(m_position, length);
}

std::uint32_t ByteArray::bytesAvailable() const
{
    // The position may lie past the end, and the test keeps the unsigned subtraction from
    // wrapping: length 4 with position 10 gives 0.
    return m_position < length() ? length() - m_position : 0;
}

void ByteArray::clear()
{
    m_data.clear();
    m_position = 0;
}

const char* ByteArray::consume(qsizetype size)
{
    if (size < 0 || size > static_cast<qsizetype>(bytesAvailable()))
        return nullptr;
    // The pointer looks into m_data, so it holds only until the array next changes; the readers
    // here copy or decode from it at once.
    const char* at = m_data.constData() + m_position;
    m_position += static_cast<std::uint32_t>(size);
    return at;
}

const char* ByteArray::take(qsizetype size)
{
    const char* at = consume(size);
    if (!at)
        throw endOfFile();
    return at;
}

template <class T>
T ByteArray::readNumber()
{
    const char* at = take(sizeof(T));
    return m_endian == Endian::BigEndian ? qFromBigEndian<T>(at) : qFromLittleEndian<T>(at);
}

template <class T>
void ByteArray::writeNumber(T value)
{
    char bytes[sizeof(T)];
    if (m_endian == Endian::BigEndian)
        qToBigEndian<T>(value, bytes);
    else
        qToLittleEndian<T>(value, bytes);
    writeRawBytes(bytes, sizeof(T));
}

bool ByteArray::readBoolean()
{
    return *take(1) != 0;
}

int ByteArray::readByte()
{
    // The byte 0xFF comes out as -1 here and as 255 from readUnsignedByte().
    return static_cast<qint8>(*take(1));
}

std::uint32_t ByteArray::readUnsignedByte()
{
    return static_cast<quint8>(*take(1));
}

int ByteArray::readShort()
{
    return static_cast<qint16>(readNumber<quint16>());
}

std::uint32_t ByteArray::readUnsignedShort()
{
    return readNumber<quint16>();
}

int ByteArray::readInt()
{
    return static_cast<qint32>(readNumber<quint32>());
}

std::uint32_t ByteArray::readUnsignedInt()
{
    return readNumber<quint32>();
}

double ByteArray::readFloat()
{
    const quint32 bits = readNumber<quint32>();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

double ByteArray::readDouble()
{
    const quint64 bits = readNumber<quint64>();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

QString ByteArray::readUTF()
{
    const std::uint32_t start = m_position;
    const std::uint32_t length = readUnsignedShort();
    // Checking before the text is taken lets a short text put the position back in front of its
    // length prefix, so a failed call moves nothing.
    if (length > bytesAvailable()) {
        m_position = start;
        throw endOfFile();
    }
    return readUTFBytes(length);
}

QString ByteArray::readUTFBytes(std::uint32_t length)
{
    const char* at = take(static_cast<qsizetype>(length));
    return QString::fromUtf8(at, static_cast<qsizetype>(length));
}

void ByteArray::readBytes(ByteArray& bytes, std::uint32_t offset, std::uint32_t length)
{
    const qsizetype count = length == 0 ? bytesAvailable() : length;
    // A copy first: the target may be this very array.
    const QByteArray chunk(take(count), count);
    const qsizetype end = static_cast<qsizetype>(offset) + count;
    if (end > MAX_LENGTH)
        throw outOfBounds();
    // The target grows only when the copied range passes its end: 4 bytes at offset 3 make a
    // 5-byte target 7 long, while a longer target keeps its tail. The target's own position plays
    // no part.
    if (end > static_cast<qsizetype>(bytes.length()))
        bytes.setLength(static_cast<std::uint32_t>(end));
    std::memcpy(bytes.m_data.data() + offset, chunk.constData(), static_cast<std::size_t>(count));
}

Value ByteArray::readObject()
{
    Amf3Reader reader(*this);
    return reader.readValue();
}

void ByteArray::writeBoolean(bool value)
{
    const char byte = value ? 1 : 0;
    writeRawBytes(&byte, 1);
}

void ByteArray::writeByte(int value)
{
    const char byte = static_cast<char>(value & 0xff);
    writeRawBytes(&byte, 1);
}

void ByteArray::writeShort(int value)
{
    // The mask keeps the low 16 bits, so -1 is stored as 0xFFFF and 70000 as 4464.
    writeNumber<quint16>(static_cast<quint16>(value & 0xffff));
}

void ByteArray::writeInt(int value)
{
    writeNumber<quint32>(static_cast<quint32>(value));
}

void ByteArray::writeUnsignedInt(std::uint32_t value)
{
    writeNumber<quint32>(value);
}

void ByteArray::writeFloat(double value)
{
    // Precision beyond 32 bits is lost here, so 0.1 does not read back as the same double.
    const float f = static_cast<float>(value);
    quint32 bits;
    std::memcpy(&bits, &f, sizeof bits);
    writeNumber<quint32>(bits);
}

void ByteArray::writeDouble(double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    writeNumber<quint64>(bits);
}

void ByteArray::writeUTF(const QString& text)
{
    const QByteArray bytes = utf8(text);
    // The limit counts encoded bytes, not characters, and is tested before the prefix is written,
    // so a refused text leaves the array unchanged.
    if (bytes.size() > 0xffff)
        throw outOfBounds();
    writeNumber<quint16>(static_cast<quint16>(bytes.size()));
    writeRawBytes(bytes.constData(), bytes.size());
}

void ByteArray::writeUTFBytes(const QString& text)
{
    const QByteArray bytes = utf8(text);
    writeRawBytes(bytes.constData(), bytes.size());
}

void ByteArray::writeBytes(const ByteArray& bytes, std::uint32_t offset, std::uint32_t length)
{
    const qsizetype total = bytes.m_data.size();
    if (offset > total)
        throw outOfBounds();
    // With 10 source bytes and offset 4, length 0 copies the remaining 6, while length 7 is
    // refused because 4 + 7 exceeds 10.
    const qsizetype count = length == 0 ? total - offset : length;
    if (offset + count > total)
        throw outOfBounds();
    // A copy first: the source may be this very array.
    const QByteArray chunk = bytes.m_data.mid(offset, count);
    writeRawBytes(chunk.constData(), chunk.size());
}

void ByteArray::writeObject(const Value& value)
{
    Amf3Writer writer(*this);
    writer.writeValue(value);
}

// Overwrites, appends or fills a gap, depending on the position. With length 4 and position 10,
// writing 2 bytes gives length 12, zeros in bytes 4 to 9, and position 12. The limit is tested
// before anything changes.
void ByteArray::writeRawBytes(const char* bytes, qsizetype size)
{
    if (size <= 0)
        return;
    const qsizetype at = m_position;
    const qsizetype end = at + size;
    if (end > MAX_LENGTH)
        throw outOfBounds();
    if (at == m_data.size()) {
        m_data.append(bytes, size);
    } else {
        if (end > m_data.size())
            setLength(static_cast<std::uint32_t>(end));
        std::memcpy(m_data.data() + at, bytes, static_cast<std::size_t>(size));
    }
    m_position = static_cast<std::uint32_t>(end);
}

QString ByteArray::toString() const
{
    // Only the decoding skips the three mark bytes; the content and the position stay as they are.
    const bool bom = m_data.startsWith("\xEF\xBB\xBF");
    return QString::fromUtf8(m_data.constData() + (bom ? 3 : 0), m_data.size() - (bom ? 3 : 0));
}

} // namespace rt
