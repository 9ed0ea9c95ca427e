#pragma once

#include "rt/amf/IDataInput.h"
#include "rt/amf/IDataOutput.h"
#include "rt/core/Object.h"

#include <QByteArray>

namespace rt {

// The platform's ByteArray: growable bytes with a read/write position. Numbers
// are big-endian unless little-endian is asked for; objects are written and
// read as AMF3 values. Reading past the end raises EOFError.
class ByteArray final : public Object, public IDataInput, public IDataOutput {
    RT_OBJECT
public:
    enum class Endian { BigEndian, LittleEndian };

    ByteArray() = default;
    explicit ByteArray(QByteArray bytes) : m_data(std::move(bytes)) {}
    static std::shared_ptr<ByteArray> create(QByteArray bytes = {});

    // The whole content, whatever the position.
    const QByteArray& data() const { return m_data; }
    const char* constData() const { return m_data.constData(); }

    std::uint32_t length() const { return static_cast<std::uint32_t>(m_data.size()); }
    // Grows with zero bytes or truncates; the position stays within the length.
    void setLength(std::uint32_t length);
    std::uint32_t position() const { return m_position; }
    // May go past the end: reads there fail, writes fill the gap with zeros.
    void setPosition(std::uint32_t position) { m_position = position; }
    std::uint32_t bytesAvailable() const override;
    Endian endian() const { return m_endian; }
    void setEndian(Endian endian) { m_endian = endian; }
    // Empties the array and puts the position at 0.
    void clear();

    bool readBoolean() override;
    int readByte() override;
    std::uint32_t readUnsignedByte() override;
    int readShort() override;
    std::uint32_t readUnsignedShort() override;
    int readInt() override;
    std::uint32_t readUnsignedInt() override;
    double readFloat() override;
    double readDouble() override;
    QString readUTF() override;
    QString readUTFBytes(std::uint32_t length) override;
    void readBytes(ByteArray& bytes, std::uint32_t offset = 0, std::uint32_t length = 0) override;
    // One AMF3 value from the position (a fresh set of reference tables).
    Value readObject() override;

    void writeBoolean(bool value) override;
    void writeByte(int value) override;
    void writeShort(int value) override;
    void writeInt(int value) override;
    void writeUnsignedInt(std::uint32_t value) override;
    void writeFloat(double value) override;
    void writeDouble(double value) override;
    void writeUTF(const QString& text) override;
    void writeUTFBytes(const QString& text) override;
    void writeBytes(const ByteArray& bytes, std::uint32_t offset = 0, std::uint32_t length = 0) override;
    // One AMF3 value at the position (a fresh set of reference tables).
    void writeObject(const Value& value) override;

    // Codec access: the next `size` bytes, the position moved past them (null
    // and nothing moved when fewer are available).
    const char* consume(qsizetype size);
    // Writes raw bytes at the position, growing the array as needed.
    void writeRawBytes(const char* bytes, qsizetype size);

    // The content as UTF-8 text (a leading byte-order mark dropped).
    QString toString() const override;

private:
    // The next `size` bytes, or EOFError.
    const char* take(qsizetype size);
    template <class T>
    T readNumber();
    template <class T>
    void writeNumber(T value);

    QByteArray m_data;
    std::uint32_t m_position = 0;
    Endian m_endian = Endian::BigEndian;
};

using ByteArrayPtr = std::shared_ptr<ByteArray>;

} // namespace rt
