#pragma once

#include "rt/core/Value.h"

#include <QByteArray>

#include <cstdint>

namespace rt {

// The AMF3 value format: markers, limits, and whole-value helpers. The
// encoder and decoder are Amf3Writer and Amf3Reader; typed objects travel
// under the aliases of ClassRegistry::registerClassAlias.
class Amf3 {
public:
    enum class Marker : std::uint8_t {
        Undefined = 0x00,
        Null = 0x01,
        False = 0x02,
        True = 0x03,
        Integer = 0x04,
        Double = 0x05,
        String = 0x06,
        XmlDocument = 0x07,
        Date = 0x08,
        Array = 0x09,
        Object = 0x0A,
        Xml = 0x0B,
        ByteArray = 0x0C,
        VectorInt = 0x0D,
        VectorUInt = 0x0E,
        VectorDouble = 0x0F,
        VectorObject = 0x10,
        Dictionary = 0x11,
    };

    // The range of the 29-bit integer type; other ints travel as doubles.
    static constexpr std::int32_t INT_MIN_29 = -(1 << 28);
    static constexpr std::int32_t INT_MAX_29 = (1 << 28) - 1;
    // Lengths, counts and references share the 28 bits above a flag bit.
    static constexpr std::uint32_t MAX_LENGTH = (1u << 28) - 1;
    // Objects nested deeper than this are refused, reading and writing.
    static constexpr int MAX_DEPTH = 256;

    // One value in a fresh set of reference tables.
    static QByteArray encode(const Value& value);
    // Exactly one value: AmfError when the bytes are malformed, truncated or
    // followed by more.
    static Value decode(const QByteArray& bytes);
    // A deep copy through the serialised form: typed objects come back as new
    // instances of their aliased classes, shared references stay shared.
    static Value clone(const Value& value);
};

} // namespace rt
