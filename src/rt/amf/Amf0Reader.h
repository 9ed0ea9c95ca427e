#pragma once

#include "rt/amf/AmfDecoding.h"
#include "rt/core/Value.h"

#include <memory>
#include <vector>

namespace rt {

class Amf3Reader;
class Array;
class ByteArray;

// Decodes AMF0 values from the position of a ByteArray. One reader is one
// AMF0 reference table and, from the first AvmPlus marker on, one set of
// AMF3 tables that every AMF3 value read through it shares, as a remoting
// peer expects within one header or one body.
//
// Anonymous objects become PlainObjects, typed objects instances of the class
// under their alias (a TypedObject when none is registered), ECMA and strict
// arrays Arrays. References that close a cycle hold as Amf3Reader describes.
// The input is not trusted: counts and lengths are checked
// against the bytes left before anything is allocated, nesting is bounded by
// Amf3::MAX_DEPTH, and malformed or truncated input raises AmfError.
class Amf0Reader {
public:
    explicit Amf0Reader(ByteArray& source);
    ~Amf0Reader();
    Amf0Reader(const Amf0Reader&) = delete;
    Amf0Reader& operator=(const Amf0Reader&) = delete;

    Value readValue();
    // A 16-bit length and that many bytes of UTF-8, as names and URIs travel.
    QString readShortString();
    // Empties every container read so far, for a caller that rejects what it
    // read: cycles among those objects would otherwise keep them alive.
    void discard();

private:
    Value readMarkedValue();
    const char* need(qsizetype size);
    std::uint8_t readU8();
    std::uint16_t readU16();
    std::uint32_t readU32();
    double readDouble();
    QString readUtf8(std::uint32_t length);
    // The next member's name, or an empty text once the empty name and the
    // object-end marker after it are read; `container` ("object", "ECMA
    // array") names what lacks the marker when it is not there.
    QString readMemberName(const char* container);
    // Members up to the empty name and the object-end marker.
    void readMembers(Object& object);
    Value readTypedObject();
    Value readEcmaArray();
    Value readStrictArray();
    Value readReference();
    Value readAvmPlus();
    void setAssociative(Array& array, const QString& key, const Value& value);

    ByteArray& m_source;
    AmfDecoding::ObjectTable m_objects;
    std::unique_ptr<Amf3Reader> m_amf3;
    int m_depth = 0;
    // Elements that ECMA arrays may still add as padding before their highest
    // index (bounded so that "index 4294967294" cannot allocate).
    qsizetype m_paddingBudget;
};

} // namespace rt
