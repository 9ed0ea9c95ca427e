#pragma once

#include "rt/amf/IDataOutput.h"

#include <QHash>
#include <QStringList>

#include <vector>

namespace rt {

class ByteArray;
class Class;
struct PropertyInfo;
class Sequence;

// Encodes values as AMF3 at the position of a ByteArray. One writer is one
// set of string, object and traits reference tables: everything written
// through it, writeExternal's output included, shares them.
//
// Typed objects travel under their class alias with the declared read-write
// properties (except [Transient] ones) as sealed members in declared order,
// and their keys as dynamic members when the class is dynamic. Plain objects
// are anonymous and dynamic. IExternalizable objects write themselves.
class Amf3Writer final : public IDataOutput {
public:
    explicit Amf3Writer(ByteArray& target);
    ~Amf3Writer() override;

    // AmfError for a value that cannot be encoded (nesting beyond
    // Amf3::MAX_DEPTH, an externalizable class without alias, an oversized text).
    void writeValue(const Value& value);

    // IDataOutput, for writeExternal: numbers and texts go to the target as
    // they are, objects through this writer's tables.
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
    void writeObject(const Value& value) override { writeValue(value); }

private:
    struct ClassTraits {
        QString alias;
        QList<const PropertyInfo*> sealed;
        bool dynamic = false;
        bool externalizable = false;
        int index = -1;
    };

    void writeMarker(std::uint8_t marker);
    void writeU29(std::uint32_t value);
    void writeDoubleBits(double value);
    void writeInteger(std::int64_t value);
    // UTF-8-vr: a text through the string table ("" is never a reference).
    void writeText(const QString& text);
    // A reference to an object written before; otherwise it enters the table.
    bool writeReference(const ObjectPtr& object);
    void writeLength(std::uint32_t length);

    void writeObjectValue(const ObjectPtr& object);
    void writeArray(const ObjectPtr& object);
    void writeVector(const ObjectPtr& object);
    void writeDate(const ObjectPtr& object);
    void writeByteArray(const ObjectPtr& object);
    void writeDictionary(const ObjectPtr& object);
    void writeXml(const ObjectPtr& object);
    void writeTypedObject(const ObjectPtr& object);
    void writeAliasedRecord(const ObjectPtr& object);
    // Traits by index or inline; `index` is -1 for traits not written yet.
    bool writeTraitsReference(int& index);
    void writeDynamicMembers(const Object& object, const QStringList& skip);
    ClassTraits& traitsOf(const Class& cls);

    ByteArray& m_target;
    QHash<QString, int> m_strings;
    QHash<const Object*, int> m_objects;
    // Keeps written objects alive so that a getter's temporary object cannot
    // be mistaken, at a reused address, for an earlier one.
    std::vector<ObjectPtr> m_written;
    QHash<const Class*, ClassTraits> m_classTraits;
    QHash<QString, int> m_recordTraits;
    int m_traitCount = 0;
    int m_depth = 0;
};

} // namespace rt
