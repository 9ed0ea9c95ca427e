#pragma once

#include <cstdint>

namespace rt {

// The AMF0 value format, as far as the remoting envelope carries it: the
// markers, and the limits that the decoder enforces. Values of an AMF3 peer
// travel inside AMF0 behind the AvmPlus marker (Amf0Reader, Amf0Writer).
class Amf0 {
public:
    enum class Marker : std::uint8_t {
        Number = 0x00,
        Boolean = 0x01,
        String = 0x02,
        Object = 0x03,
        MovieClip = 0x04,
        Null = 0x05,
        Undefined = 0x06,
        Reference = 0x07,
        EcmaArray = 0x08,
        ObjectEnd = 0x09,
        StrictArray = 0x0A,
        Date = 0x0B,
        LongString = 0x0C,
        Unsupported = 0x0D,
        RecordSet = 0x0E,
        XmlDocument = 0x0F,
        TypedObject = 0x10,
        AvmPlus = 0x11,
    };

    // A short string carries a 16-bit byte length; longer texts take the long form.
    static constexpr std::uint32_t MAX_SHORT_STRING = 0xffff;
    // References are 16-bit indexes into the objects read so far.
    static constexpr std::uint32_t MAX_REFERENCES = 0xffff;
};

} // namespace rt
