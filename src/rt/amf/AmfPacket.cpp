#include "rt/amf/AmfPacket.h"

#include "rt/amf/Amf0Reader.h"
#include "rt/amf/Amf0Writer.h"
#include "rt/amf/AmfError.h"
#include "rt/amf/ByteArray.h"

#include <memory>
#include <vector>

namespace rt {

namespace {
// The least a header takes: name length, flag, value length, one marker.
constexpr std::uint32_t MIN_HEADER_BYTES = 2 + 1 + 4 + 1;
// The least a body takes: two URI lengths, value length, one marker.
constexpr std::uint32_t MIN_BODY_BYTES = 2 + 2 + 4 + 1;

void writeShortString(ByteArray& out, const QString& text)
{
    ByteArray scratch;
    Amf0Writer(scratch).writeShortString(text);
    out.writeBytes(scratch);
}

// A value with its own reference tables, after its byte length.
void writeSized(ByteArray& out, const Value& value, bool avmPlus)
{
    ByteArray encoded;
    Amf0Writer(encoded, avmPlus).writeValue(value);
    out.writeUnsignedInt(encoded.length());
    out.writeBytes(encoded);
}

void checkCount(std::uint32_t count, std::uint32_t leastEach, const ByteArray& source, const char* what)
{
    if (static_cast<qint64>(count) * leastEach > source.bytesAvailable())
        throw AmfError(
            QStringLiteral("AMF envelope declares %1 %2 but holds fewer.").arg(count).arg(QLatin1String(what)));
}
} // namespace

QByteArray AmfPacket::encode() const
{
    if (headers.size() > 0xffff || bodies.size() > 0xffff)
        throw AmfError(QStringLiteral("An AMF envelope holds at most 65535 headers and 65535 bodies."));
    const bool avmPlus = version == AMF3_VERSION;
    ByteArray out;
    out.writeShort(version);
    out.writeShort(static_cast<int>(headers.size()));
    for (const AmfHeader& header : headers) {
        writeShortString(out, header.name);
        out.writeBoolean(header.mustUnderstand);
        writeSized(out, header.data, avmPlus);
    }
    out.writeShort(static_cast<int>(bodies.size()));
    for (const AmfBody& body : bodies) {
        writeShortString(out, body.targetURI);
        writeShortString(out, body.responseURI);
        writeSized(out, body.data, avmPlus);
    }
    return out.data();
}

AmfPacket AmfPacket::decode(const QByteArray& bytes)
{
    ByteArray source(bytes);
    // Every header and body reads with tables of its own; the readers stay
    // until the end so that a failure can empty what they built.
    std::vector<std::unique_ptr<Amf0Reader>> readers;
    const auto nextReader = [&]() -> Amf0Reader& {
        readers.push_back(std::make_unique<Amf0Reader>(source));
        return *readers.back();
    };
    AmfPacket packet;
    try {
        packet.version = static_cast<std::uint16_t>(source.readUnsignedShort());
        if (packet.version != AMF0_VERSION && packet.version != 1 && packet.version != AMF3_VERSION)
            throw AmfError(QStringLiteral("Unknown AMF envelope version %1.").arg(packet.version));

        const std::uint32_t headerCount = source.readUnsignedShort();
        checkCount(headerCount, MIN_HEADER_BYTES, source, "headers");
        packet.headers.reserve(headerCount);
        for (std::uint32_t i = 0; i < headerCount; ++i) {
            Amf0Reader& reader = nextReader();
            AmfHeader header;
            header.name = reader.readShortString();
            header.mustUnderstand = source.readUnsignedByte() != 0;
            source.readUnsignedInt(); // the length: often unknown (-1), the value ends itself
            header.data = reader.readValue();
            packet.headers.append(std::move(header));
        }

        const std::uint32_t bodyCount = source.readUnsignedShort();
        checkCount(bodyCount, MIN_BODY_BYTES, source, "bodies");
        packet.bodies.reserve(bodyCount);
        for (std::uint32_t i = 0; i < bodyCount; ++i) {
            Amf0Reader& reader = nextReader();
            AmfBody body;
            body.targetURI = reader.readShortString();
            body.responseURI = reader.readShortString();
            source.readUnsignedInt();
            body.data = reader.readValue();
            packet.bodies.append(std::move(body));
        }
        if (source.bytesAvailable() > 0)
            throw AmfError(QStringLiteral("%1 bytes follow the AMF envelope.").arg(source.bytesAvailable()));
    } catch (const Error& error) {
        for (const auto& reader : readers)
            reader->discard();
        if (dynamic_cast<const AmfError*>(&error))
            throw;
        // Truncated externalizable data and malformed XML fail the envelope alike.
        throw AmfError(error.message());
    }
    return packet;
}

} // namespace rt
