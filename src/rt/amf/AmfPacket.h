#pragma once

#include "rt/amf/AmfBody.h"
#include "rt/amf/AmfHeader.h"

#include <QByteArray>
#include <QList>

#include <cstdint>

namespace rt {

// The remoting envelope that travels as the body of an HTTP POST of type
// "application/x-amf": a version, headers and bodies. Version 3 is the
// envelope of an AMF3 peer: values travel as AMF3 behind the AvmPlus marker
// (a strict array of arguments stays AMF0 around its AMF3 elements); version
// 0 writes plain AMF0. Each header and each body has reference tables of its
// own.
class AmfPacket {
public:
    static constexpr std::uint16_t AMF0_VERSION = 0;
    static constexpr std::uint16_t AMF3_VERSION = 3;

    std::uint16_t version = AMF3_VERSION;
    QList<AmfHeader> headers;
    QList<AmfBody> bodies;

    // AmfError for an encoding that cannot be written (see Amf0Writer).
    QByteArray encode() const;
    // Exactly one envelope: AmfError when the bytes are malformed, truncated,
    // of an unknown version or followed by more. Decoding outside input never
    // allocates beyond what the bytes can hold.
    static AmfPacket decode(const QByteArray& bytes);
};

} // namespace rt
