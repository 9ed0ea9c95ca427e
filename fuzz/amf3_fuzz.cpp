// AMF3 from outside (remoting replies, stored values): decoding never crashes
// or allocates without bound, and what it gives encodes to bytes that decode
// and encode to the same bytes again.

#include "rt/amf/Amf3.h"
#include "rt/core/Error.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    rt::Value value;
    try {
        value = rt::Amf3::decode(input);
    } catch (const rt::Error&) {
        return 0;
    }
    const QByteArray once = rt::Amf3::encode(value);
    const rt::Value again = rt::Amf3::decode(once);
    const QByteArray twice = rt::Amf3::encode(again);
    if (once != twice)
        __builtin_trap();
    return 0;
}
