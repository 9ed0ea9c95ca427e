// Remoting envelopes from outside (server replies, and requests to the
// development server): decoding never crashes, hangs or allocates without
// bound, and what it gives encodes to bytes that decode and encode to the
// same bytes again.

#include "rt/amf/AmfPacket.h"
#include "rt/core/Error.h"
#include "rt/remoting/RemotingClasses.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    rt::remoting::registerRemotingClasses();
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    rt::AmfPacket packet;
    try {
        packet = rt::AmfPacket::decode(input);
    } catch (const rt::Error&) {
        return 0;
    }
    QByteArray once;
    try {
        once = packet.encode();
    } catch (const rt::Error&) {
        // A name or a value that decodes but has no encoding (a header name
        // of more than 65535 bytes cannot be read, so this would be a fault).
        __builtin_trap();
    }
    const rt::AmfPacket again = rt::AmfPacket::decode(once);
    const QByteArray twice = again.encode();
    if (once != twice)
        __builtin_trap();
    return 0;
}
