/*
 * Adds the correlation id to the small form, after the part that AbstractMessage reads and writes.
 * A flag byte tells whether the id follows as text or as the bytes that uidToBytes made of it.
 * Reader and writer must keep the same order of flags and objects.
 */
#include "rt/remoting/AsyncMessage.h"

#include "rt/amf/ByteArray.h"
#include "rt/core/Class.h"

namespace rt::remoting {

namespace {
constexpr std::uint8_t CORRELATION_ID_FLAG = 0x01;
constexpr std::uint8_t CORRELATION_ID_BYTES_FLAG = 0x02;
} // namespace

RT_DEFINE_CLASS(AsyncMessage, "rt.remoting::AsyncMessage", b)
{
    b.base<AbstractMessage>().field("correlationId", &AsyncMessage::correlationId);
}

void AsyncMessage::readSmallForm(IDataInput& input)
{
    AbstractMessage::readSmallForm(input);
    const std::vector<std::uint8_t> flags = readFlags(input);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        int known = 0;
        if (i == 0) {
            if (flags[i] & CORRELATION_ID_FLAG)
                correlationId = textOf(input.readObject());
            if (flags[i] & CORRELATION_ID_BYTES_FLAG)
                correlationId = uidFromBytes(input.readObject());
            known = 2;
        }
        // Objects announced by flag bits not handled here must still be consumed, or the next read
        // would start in the wrong place. Flag bytes after the first have no known bits.
        skipUnknownFields(input, flags[i], known);
    }
}

void AsyncMessage::writeSmallForm(IDataOutput& output) const
{
    AbstractMessage::writeSmallForm(output);
    const auto bytes = uidToBytes(correlationId);
    // Text is the fallback for an id that does not convert to bytes. A null id gives flag byte 0
    // and no object.
    const bool asText = !correlationId.isNull() && !bytes;
    output.writeByte((asText ? CORRELATION_ID_FLAG : 0) | (bytes ? CORRELATION_ID_BYTES_FLAG : 0));
    if (asText)
        output.writeObject(Value(correlationId));
    if (bytes)
        output.writeObject(Value(bytes));
}

} // namespace rt::remoting
