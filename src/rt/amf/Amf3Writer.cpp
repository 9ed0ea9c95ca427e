/*
 * Encodes a Value as AMF3 bytes by walking down it: writeValue picks the form from the value's
 * kind, writeObjectValue from the object's class, and the writers of containers and objects call
 * writeValue again for what they hold. Texts, objects and traits are numbered in the order they
 * are first written, and a repeat is written as its number alone. A reader counts the same way
 * while it reads, so each table entry must be made at the same point of the stream as the inline
 * form it stands for. Bytes go straight to the target, so an error thrown midway leaves those
 * already written there.
 */
#include "rt/amf/Amf3Writer.h"

#include "rt/amf/Amf3.h"
#include "rt/amf/AmfDecoding.h"
#include "rt/amf/AmfError.h"
#include "rt/core/Array.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/Class.h"
#include "rt/dates/Date.h"
#include "rt/core/Dictionary.h"
#include "rt/core/Function.h"
#include "rt/amf/IExternalizable.h"
#include "rt/core/TypedObject.h"
#include "rt/xml/Xml.h"

#include <QtEndian>

#include <cstring>

namespace rt {

namespace {
// Gives the enumerator as the byte that writeMarker takes, since an enum class does not convert by
// itself.
constexpr std::uint8_t marker(Amf3::Marker m)
{
    return static_cast<std::uint8_t>(m);
}
} // namespace

Amf3Writer::Amf3Writer(ByteArray& target) : m_target(target) {}

Amf3Writer::~Amf3Writer() = default;

// Writes one plain byte. Besides type markers it carries the flag bytes of vectors and
// dictionaries.
void Amf3Writer::writeMarker(std::uint8_t value)
{
    const char byte = static_cast<char>(value);
    m_target.writeRawBytes(&byte, 1);
}

// Writes an unsigned 29-bit number in one to four bytes, high bits first. The first three bytes
// carry seven bits each and use the top bit to say that another follows. 300 is 0x12c: 300 >> 7 is
// 2, giving 0x82, and the low seven bits give 0x2c, so the bytes are 82 2c.
void Amf3Writer::writeU29(std::uint32_t value)
{
    char bytes[4];
    int n;
    if (value < 0x80) {
        bytes[0] = static_cast<char>(value);
        n = 1;
    } else if (value < 0x4000) {
        bytes[0] = static_cast<char>(((value >> 7) & 0x7f) | 0x80);
        bytes[1] = static_cast<char>(value & 0x7f);
        n = 2;
    } else if (value < 0x200000) {
        bytes[0] = static_cast<char>(((value >> 14) & 0x7f) | 0x80);
        bytes[1] = static_cast<char>(((value >> 7) & 0x7f) | 0x80);
        bytes[2] = static_cast<char>(value & 0x7f);
        n = 3;
    } else {
        // The fourth byte has no continuation bit and carries eight bits, so the shifts here are
        // 22, 15 and 8 rather than multiples of seven. Bits above the 29th are dropped silently,
        // so callers must keep values in range.
        bytes[0] = static_cast<char>(((value >> 22) & 0x7f) | 0x80);
        bytes[1] = static_cast<char>(((value >> 15) & 0x7f) | 0x80);
        bytes[2] = static_cast<char>(((value >> 8) & 0x7f) | 0x80);
        bytes[3] = static_cast<char>(value & 0xff);
        n = 4;
    }
    m_target.writeRawBytes(bytes, n);
}

void Amf3Writer::writeDoubleBits(double value)
{
    // The bit pattern is copied rather than converted, so negative zero and NaN go out as they
    // are. 1.0 becomes 3f f0 and six zero bytes.
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[8];
    qToBigEndian<quint64>(bits, bytes);
    m_target.writeRawBytes(bytes, 8);
}

// Writes the header of an inline value: the length moved up one bit, with the low bit set to tell
// it from a reference. A length of 5 goes out as 11. The range is checked first because writeU29
// would drop the bit shifted out of its 29.
void Amf3Writer::writeLength(std::uint32_t length)
{
    if (length > Amf3::MAX_LENGTH)
        throw AmfError(QStringLiteral("AMF3 length %1 is out of range.").arg(length));
    writeU29((length << 1) | 1);
}

// Takes 64 bits so that both int and uint arrive unchanged. A value outside the 29-bit signed
// range goes out as a double, which holds any 32-bit integer exactly but no longer says that it
// was an integer.
void Amf3Writer::writeInteger(std::int64_t value)
{
    if (value >= Amf3::INT_MIN_29 && value <= Amf3::INT_MAX_29) {
        writeMarker(marker(Amf3::Marker::Integer));
        // The mask keeps the low 29 bits of the two's complement form, so -1 becomes 0x1fffffff
        // and is written as ff ff ff ff.
        writeU29(static_cast<std::uint32_t>(value) & 0x1fffffff);
    } else {
        writeMarker(marker(Amf3::Marker::Double));
        writeDoubleBits(static_cast<double>(value));
    }
}

void Amf3Writer::writeText(const QString& text)
{
    // The empty text is an inline length of zero, (0 << 1) | 1. It takes no number in the table,
    // so the numbers count non-empty texts only.
    if (text.isEmpty()) {
        writeU29(1);
        return;
    }
    const auto known = m_strings.constFind(text);
    if (known != m_strings.cend()) {
        // A clear low bit marks a reference: the text with index 2 is written as 4.
        writeU29(static_cast<std::uint32_t>(*known) << 1);
        return;
    }
    const QByteArray bytes = text.toUtf8();
    // The size is capped before it is narrowed to 32 bits; a larger one would wrap to a small
    // length that could pass the check in writeLength.
    writeLength(static_cast<std::uint32_t>(std::min<qsizetype>(bytes.size(), 0xffffffff)));
    m_target.writeRawBytes(bytes.constData(), bytes.size());
    // The index is the number of texts entered before this one. It is entered only after the
    // length check, so a refused text takes no number.
    m_strings.insert(text, static_cast<int>(m_strings.size()));
}

// Call this right after the type marker and before any content; on true the value is complete and
// the caller must stop. A new object enters the table before its members are written, so a member
// that leads back to it finds it there and becomes a reference instead of endless recursion.
bool Amf3Writer::writeReference(const ObjectPtr& object)
{
    const auto known = m_objects.constFind(object.get());
    if (known != m_objects.cend()) {
        writeU29(static_cast<std::uint32_t>(*known) << 1);
        return true;
    }
    // Objects are told apart by address, so two equal but separate objects are both written in
    // full. The index is taken before the push, so it is the object's place in m_written.
    m_objects.insert(object.get(), static_cast<int>(m_written.size()));
    m_written.push_back(object);
    return false;
}

void Amf3Writer::writeValue(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Undefined:
        writeMarker(marker(Amf3::Marker::Undefined));
        return;
    case Value::Kind::Null:
        writeMarker(marker(Amf3::Marker::Null));
        return;
    case Value::Kind::Boolean:
        // The marker alone says true or false; no payload follows.
        writeMarker(marker(value.booleanValue() ? Amf3::Marker::True : Amf3::Marker::False));
        return;
    case Value::Kind::Int:
        writeInteger(value.toInt());
        return;
    case Value::Kind::UInt:
        writeInteger(value.toUInt());
        return;
    case Value::Kind::Number:
        // A Number stays a double even when it is whole, so that 3.0 is not turned into an integer
        // on the way.
        writeMarker(marker(Amf3::Marker::Double));
        writeDoubleBits(value.toNumber());
        return;
    case Value::Kind::String:
        writeMarker(marker(Amf3::Marker::String));
        writeText(value.stringValue());
        return;
    case Value::Kind::Object:
        writeObjectValue(value.toObject());
        return;
    }
}

void Amf3Writer::writeObjectValue(const ObjectPtr& object)
{
    // The built-in types are final classes: their class record tells them apart.
    const Class& cls = object->getClass();
    // A function has no encoded form, so it goes out as undefined. It still takes its place, which
    // keeps counts and the order of sealed members intact.
    if (&cls == &Function::staticClass()) {
        writeMarker(marker(Amf3::Marker::Undefined));
        return;
    }
    // Dates, byte arrays and XML hold no nested values, so they are handled before the nesting
    // count begins.
    if (&cls == &Date::staticClass()) {
        writeDate(object);
        return;
    }
    if (&cls == &ByteArray::staticClass()) {
        writeByteArray(object);
        return;
    }
    if (&cls == &Xml::staticClass()) {
        writeXml(object);
        return;
    }
    // Containers count towards the nesting bound, as the reader counts them,
    // so that nothing is written that the reader would refuse.
    const AmfDecoding::NestingGuard nesting(m_depth, Amf3::MAX_DEPTH, "AMF3");
    // TypedObject is tested before the general case because its alias and member names belong to
    // the record itself, whereas writeTypedObject takes them from the class.
    if (&cls == &Array::staticClass())
        writeArray(object);
    else if (&cls == &Vector::staticClass())
        writeVector(object);
    else if (&cls == &Dictionary::staticClass())
        writeDictionary(object);
    else if (dynamic_cast<const TypedObject*>(object.get()))
        writeAliasedRecord(object);
    else
        writeTypedObject(object);
}

// Writes the element count, then the named members, then the elements without names. On a fresh
// writer an array holding just "a" gives, after its marker, 03 for one element, 01 for the end of
// the names, the string marker, and 03 61 for the text.
void Amf3Writer::writeArray(const ObjectPtr& object)
{
    writeMarker(marker(Amf3::Marker::Array));
    if (writeReference(object))
        return;
    const auto& array = static_cast<const Array&>(*object);
    writeLength(static_cast<std::uint32_t>(array.length()));
    // The associative part: the array's own keys beside its elements.
    for (const QString& key : array.Object::keys()) {
        // An empty name would be read as the end of the named part, and the rest would be taken
        // for elements.
        if (key.isEmpty())
            continue;
        writeText(key);
        writeValue(array.readProperty(key));
    }
    // The empty text closes the named part. It is written even when there are no names, because
    // the elements start right after it.
    writeU29(1);
    for (const Value& item : array)
        writeValue(item);
}

// The element type picks the marker. Vectors of int, uint and Number pack their elements as bare
// big-endian numbers of four, four and eight bytes; for any other type the type name follows the
// flag and each element is a full value with its own marker.
void Amf3Writer::writeVector(const ObjectPtr& object)
{
    const auto& vector = static_cast<const Vector&>(*object);
    const QString& type = vector.elementType();
    const Amf3::Marker kind = type == u"int"      ? Amf3::Marker::VectorInt
                              : type == u"uint"   ? Amf3::Marker::VectorUInt
                              : type == u"Number" ? Amf3::Marker::VectorDouble
                                                  : Amf3::Marker::VectorObject;
    // A reference to a vector also follows the marker of its kind, so the kind is settled before
    // the table is asked.
    writeMarker(marker(kind));
    if (writeReference(object))
        return;
    writeLength(static_cast<std::uint32_t>(vector.length()));
    writeMarker(0); // not fixed-length
    char bytes[4];
    switch (kind) {
    case Amf3::Marker::VectorInt:
        for (const Value& item : vector) {
            qToBigEndian<qint32>(item.toInt(), bytes);
            m_target.writeRawBytes(bytes, 4);
        }
        break;
    case Amf3::Marker::VectorUInt:
        for (const Value& item : vector) {
            qToBigEndian<quint32>(item.toUInt(), bytes);
            m_target.writeRawBytes(bytes, 4);
        }
        break;
    case Amf3::Marker::VectorDouble:
        for (const Value& item : vector)
            writeDoubleBits(item.toNumber());
        break;
    default: {
        // The element type by its alias when it has one, as the reader resolves it.
        const Class* elementClass = type == u"*" ? nullptr : ClassRegistry::instance().find(type);
        // An element type that is not registered, or has no alias, is written under its own name;
        // "*" is not looked up at all.
        const QString alias = elementClass ? ClassRegistry::instance().aliasOf(*elementClass) : QString();
        writeText(alias.isEmpty() ? type : alias);
        for (const Value& item : vector)
            writeValue(item);
        break;
    }
    }
}

void Amf3Writer::writeDate(const ObjectPtr& object)
{
    writeMarker(marker(Amf3::Marker::Date));
    if (writeReference(object))
        return;
    // A date has no length, so the header is just the low bit that marks an inline value.
    writeU29(1);
    writeDoubleBits(static_cast<const Date&>(*object).time());
}

void Amf3Writer::writeByteArray(const ObjectPtr& object)
{
    writeMarker(marker(Amf3::Marker::ByteArray));
    if (writeReference(object))
        return;
    const QByteArray& bytes = static_cast<const ByteArray&>(*object).data();
    writeLength(static_cast<std::uint32_t>(bytes.size()));
    m_target.writeRawBytes(bytes.constData(), bytes.size());
}

// Writes the entry count, one byte for weak keys, then each key followed by its value. Keys are
// full values, so an object used as a key goes through the object table like any other.
void Amf3Writer::writeDictionary(const ObjectPtr& object)
{
    writeMarker(marker(Amf3::Marker::Dictionary));
    if (writeReference(object))
        return;
    const auto& dictionary = static_cast<const Dictionary&>(*object);
    writeLength(static_cast<std::uint32_t>(dictionary.size()));
    writeMarker(dictionary.weakKeys() ? 1 : 0);
    for (const Value& key : dictionary.keyValues()) {
        writeValue(key);
        writeValue(dictionary.get(key));
    }
}

// The text has the same layout as in writeText but is numbered among the objects: a repeat is
// found by the Xml object, not by its text, and the string table is left alone.
void Amf3Writer::writeXml(const ObjectPtr& object)
{
    writeMarker(marker(Amf3::Marker::Xml));
    if (writeReference(object))
        return;
    const QByteArray text = static_cast<const Xml&>(*object).toXMLString().toUtf8();
    writeLength(static_cast<std::uint32_t>(std::min<qsizetype>(text.size(), 0xffffffff)));
    m_target.writeRawBytes(text.constData(), text.size());
}

// On true the traits are done and only the member values remain. On false the index has just been
// assigned, so the caller must write the traits inline at once, before any nested value can take
// the next number.
bool Amf3Writer::writeTraitsReference(int& index)
{
    if (index >= 0) {
        // The low bits 01 mean an inline object whose traits are a reference: index 2 gives (2 <<
        // 2) | 1, which is 9.
        writeU29((static_cast<std::uint32_t>(index) << 2) | 1);
        return true;
    }
    // Classes and aliased records draw from this one counter, since both kinds of traits share a
    // single table in the stream.
    index = m_traitCount++;
    return false;
}

// Collects the alias and sealed properties of a class on first use and keeps them for the life of
// the writer. The entry starts with index -1 and is returned by reference, so the number that
// writeTraitsReference assigns stays with the class.
Amf3Writer::ClassTraits& Amf3Writer::traitsOf(const Class& cls)
{
    auto it = m_classTraits.find(&cls);
    if (it != m_classTraits.end())
        return *it;
    ClassTraits traits;
    traits.alias = ClassRegistry::instance().aliasOf(cls);
    traits.dynamic = cls.isDynamicClass();
    // A property needs both a getter and a setter to travel, so that the receiving side can put
    // the value back.
    for (const PropertyInfo* p : cls.allProperties())
        if (p->readable() && p->writable() && !p->annotation(QStringLiteral("Transient")))
            traits.sealed.append(p);
    return *m_classTraits.insert(&cls, std::move(traits));
}

void Amf3Writer::writeTypedObject(const ObjectPtr& object)
{
    writeMarker(marker(Amf3::Marker::Object));
    if (writeReference(object))
        return;
    ClassTraits& traits = traitsOf(object->getClass());
    if (const auto* externalizable = dynamic_cast<const IExternalizable*>(object.get())) {
        // Only the alias tells the reader which class is to read the bytes that follow, so without
        // one the object could not be decoded.
        if (traits.alias.isEmpty())
            throw AmfError(
                QStringLiteral("%1 is externalizable but has no class alias.").arg(object->qualifiedClassName()));
        if (!writeTraitsReference(traits.index)) {
            // The three low bits stand for an inline object, inline traits and externalizable. No
            // member count or names follow, because the object alone knows what it writes.
            writeU29(0x07);
            writeText(traits.alias);
        }
        // The object gets this same writer, so objects it writes through writeObject share the
        // tables and the nesting count.
        externalizable->writeExternal(*this);
        return;
    }
    if (!writeTraitsReference(traits.index)) {
        // The sealed count sits above four flag bits. Two sealed members in a dynamic class give
        // (2 << 4) | 8 | 3, which is 0x2b.
        writeU29(static_cast<std::uint32_t>(traits.sealed.size() << 4) | (traits.dynamic ? 0x08 : 0) | 0x03);
        // A class without an alias writes the empty text here, which makes the object anonymous.
        writeText(traits.alias);
        for (const PropertyInfo* p : traits.sealed)
            writeText(p->name);
    }
    for (const PropertyInfo* p : traits.sealed)
        writeValue(p->getter(*object));
    if (traits.dynamic)
        writeDynamicMembers(*object, {});
}

// A record that came under an alias unknown here goes back with the same
// alias and sealed members; members added since travel as dynamic ones.
void Amf3Writer::writeAliasedRecord(const ObjectPtr& object)
{
    writeMarker(marker(Amf3::Marker::Object));
    if (writeReference(object))
        return;
    const auto& record = static_cast<const TypedObject&>(*object);
    const QStringList& sealed = record.sealedNames();
    bool dynamic = record.dynamicMembers();
    // A key beyond the sealed names can travel only as a dynamic member, so one such key turns the
    // flag on even if the record came without it.
    if (!dynamic)
        for (const QString& key : record.keys())
            if (!sealed.contains(key)) {
                dynamic = true;
                break;
            }
    // Records have no class to key their traits by, so the key is spelled out from everything the
    // traits contain: alias "a", dynamic, with members x and y gives "ad", a zero character, "x",
    // a zero character, "y". The separator keeps the names "ab", "c" apart from "a", "bc".
    QString signature = record.alias();
    signature += QChar(dynamic ? u'd' : u's');
    for (const QString& name : sealed) {
        signature += QChar(0);
        signature += name;
    }
    // Inserts the index already stored, or -1 for a new signature, to get a reference into the
    // table that writeTraitsReference can update.
    int& index = m_recordTraits.insert(signature, m_recordTraits.value(signature, -1)).value();
    if (!writeTraitsReference(index)) {
        writeU29(static_cast<std::uint32_t>(sealed.size() << 4) | (dynamic ? 0x08 : 0) | 0x03);
        writeText(record.alias());
        for (const QString& name : sealed)
            writeText(name);
    }
    // Values carry no names, so they must follow the order in which the traits listed them.
    for (const QString& name : sealed)
        writeValue(record.readProperty(name));
    if (dynamic)
        writeDynamicMembers(record, sealed);
}

// Writes name and value pairs closed by the empty name. The caller passes as `skip` the names
// already sent as sealed members, which would otherwise go out twice.
void Amf3Writer::writeDynamicMembers(const Object& object, const QStringList& skip)
{
    for (const QString& key : object.keys()) {
        // The empty name ends the list, so it cannot be a member.
        if (key.isEmpty() || skip.contains(key))
            continue;
        writeText(key);
        writeValue(object.readProperty(key));
    }
    // The end mark is due even when no pair was written, because the traits announced a dynamic
    // part.
    writeU29(1);
}

// This and the methods below add no marker and touch no table, so the stream does not say what was
// written: readExternal has to make the matching reads in the same order.
void Amf3Writer::writeBoolean(bool value)
{
    m_target.writeBoolean(value);
}

void Amf3Writer::writeByte(int value)
{
    m_target.writeByte(value);
}

void Amf3Writer::writeShort(int value)
{
    m_target.writeShort(value);
}

void Amf3Writer::writeInt(int value)
{
    m_target.writeInt(value);
}

void Amf3Writer::writeUnsignedInt(std::uint32_t value)
{
    m_target.writeUnsignedInt(value);
}

void Amf3Writer::writeFloat(double value)
{
    m_target.writeFloat(value);
}

void Amf3Writer::writeDouble(double value)
{
    m_target.writeDouble(value);
}

// Unlike writeText, this does not enter the text in the string table, so repeating it writes it in
// full again.
void Amf3Writer::writeUTF(const QString& text)
{
    m_target.writeUTF(text);
}

void Amf3Writer::writeUTFBytes(const QString& text)
{
    m_target.writeUTFBytes(text);
}

void Amf3Writer::writeBytes(const ByteArray& bytes, std::uint32_t offset, std::uint32_t length)
{
    m_target.writeBytes(bytes, offset, length);
}

} // namespace rt
