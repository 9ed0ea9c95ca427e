#pragma once

#include "rt/core/Value.h"

#include <QHash>

#include <memory>
#include <vector>

namespace rt {

class Amf3Writer;
class ByteArray;

// Encodes AMF0 values at the position of a ByteArray. One writer is one AMF0
// reference table and, from the first AMF3 value on, one set of AMF3 tables.
//
// In AMF0 proper, arrays without keys of their own travel as strict arrays
// (as ECMA arrays otherwise), plain objects anonymously, typed objects under
// their class alias with their declared read-write properties; byte arrays,
// vectors, dictionaries and externalizable objects have no AMF0 form and go
// as AMF3 behind the AvmPlus marker. With `avmPlus` on, as an AMF3 peer
// writes its envelope, every value goes as AMF3 behind the marker, except a
// strict array, whose elements follow the same rule (the argument list of a
// call).
class Amf0Writer {
public:
    explicit Amf0Writer(ByteArray& target, bool avmPlus = false);
    ~Amf0Writer();
    Amf0Writer(const Amf0Writer&) = delete;
    Amf0Writer& operator=(const Amf0Writer&) = delete;

    // AmfError for a value that cannot be encoded (nesting beyond
    // Amf3::MAX_DEPTH, an externalizable class without alias).
    void writeValue(const Value& value);
    // A 16-bit length and the UTF-8 bytes; AmfError beyond 65535 bytes.
    void writeShortString(const QString& text);

private:
    void writeMarker(std::uint8_t marker);
    void writeU16(std::uint16_t value);
    void writeU32(std::uint32_t value);
    void writeDouble(double value);
    void writeString(const QString& text);
    void writeAmf3(const Value& value);
    // A reference to a complex object written before; otherwise it enters the table.
    bool writeReference(const ObjectPtr& object);
    void writeObject(const ObjectPtr& object);
    void writeArray(const ObjectPtr& object);
    void writeRecord(const ObjectPtr& object);
    void writeMember(const QString& name, const Value& value);
    void writeObjectEnd();

    ByteArray& m_target;
    bool m_avmPlus;
    std::unique_ptr<Amf3Writer> m_amf3;
    QHash<const Object*, int> m_objects;
    // Keeps written objects alive so that a getter's temporary object cannot
    // be mistaken, at a reused address, for an earlier one.
    std::vector<ObjectPtr> m_written;
    int m_depth = 0;
};

} // namespace rt
