#pragma once

#include "rt/amf/AmfDecoding.h"
#include "rt/amf/IDataInput.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace rt {

class Array;
class ByteArray;
class Class;
struct PropertyInfo;

// Decodes AMF3 values from the position of a ByteArray. One reader is one set
// of string, object and traits reference tables: everything read through it,
// readExternal's input included, shares them.
//
// Objects under a class alias of ClassRegistry become new instances of that
// class (made with no arguments) whose writable properties are set from the
// members; members the class cannot take are dropped. An alias this program
// does not know gives a TypedObject that keeps it; no alias gives a
// PlainObject.
//
// A graph that refers to itself decodes as one: while the value read (or a
// copy of it) is held, a member that referred back to an enclosing object or
// to itself reads back as that same object, so records keep their links and
// the value encodes to the same references again. Such a member does not keep
// the graph alive: once nothing holds the object it refers to from its place
// in the graph or from outside, the member is set to null and the graph is
// freed (see AmfDecoding::ObjectTable). A part held on its own past that point
// keeps what it holds, without the links back up.
//
// The input is not trusted: every length, count and reference is checked
// against the bytes left and the tables before anything is allocated for it,
// nesting is bounded by Amf3::MAX_DEPTH, and malformed or truncated input
// raises AmfError.
class Amf3Reader final : public IDataInput {
public:
    explicit Amf3Reader(ByteArray& source);
    ~Amf3Reader() override;

    Value readValue();
    // Empties every container read so far, for a caller that rejects what it
    // read: cycles among those objects would otherwise keep them alive.
    void discard();

    // IDataInput, for readExternal: numbers and texts come from the source as
    // they are, objects through this reader's tables.
    std::uint32_t bytesAvailable() const override;
    bool readBoolean() override;
    int readByte() override;
    std::uint32_t readUnsignedByte() override;
    int readShort() override;
    std::uint32_t readUnsignedShort() override;
    int readInt() override;
    std::uint32_t readUnsignedInt() override;
    double readFloat() override;
    double readDouble() override;
    QString readUTF() override;
    QString readUTFBytes(std::uint32_t length) override;
    void readBytes(ByteArray& bytes, std::uint32_t offset = 0, std::uint32_t length = 0) override;
    Value readObject() override { return readValue(); }

private:
    struct Traits {
        QString className;
        QStringList sealed;
        bool dynamic = false;
        bool externalizable = false;
        // The setters of the sealed members in the class last read under
        // these traits (null where the class cannot take the member).
        // Shared, so that a nested read that resolves them anew cannot pull
        // them from under the object being read.
        const Class* resolvedFor = nullptr;
        std::shared_ptr<const std::vector<const PropertyInfo*>> setters;
    };

    Value readMarkedValue();
    const char* need(qsizetype size);
    std::uint8_t readU8();
    std::uint32_t readU29();
    double readDoubleBits();
    // UTF-8-vr: a text or a reference to one read before.
    QString readText();
    // An inline value's length, or a reference to an object read before.
    bool readReference(std::uint32_t header, Value& referenced);
    // A declared count that cannot exceed what the input still holds.
    void checkCount(std::uint32_t count, qsizetype bytesEach) const;

    Value readObjectValue();
    // The index of the traits in the table, read inline or by reference.
    std::size_t readTraits(std::uint32_t header);
    // An instance of the class under the alias, or a record that keeps it.
    static ObjectPtr newObject(const Traits& traits, const Class* cls);
    // The sealed members of an object of no registered class.
    void readRecordMembers(Object& record, const QStringList& sealed);
    // The sealed members of an instance of a registered class.
    void readClassMembers(Object& object, std::size_t traitsIndex);
    static std::shared_ptr<const std::vector<const PropertyInfo*>> settersOf(Traits& traits, const Class& cls);
    // Name-value pairs up to the empty name; `typed`: into a registered class.
    void readDynamicMembers(Object& object, bool typed);
    Value readExternalizable(const QString& className);
    Value readArray();
    void setAssociative(Array& array, const QString& key, const Value& value);
    Value readVector(std::uint8_t kind);
    Value readDate();
    Value readByteArray();
    Value readDictionary();
    Value readXml();

    ByteArray& m_source;
    std::vector<QString> m_strings;
    AmfDecoding::ObjectTable m_objects;
    std::vector<Traits> m_traits;
    int m_depth = 0;
    // Elements that sparse arrays may still add as padding before their
    // highest index (bounded so that "index 4294967294" cannot allocate).
    qsizetype m_paddingBudget;
};

} // namespace rt
