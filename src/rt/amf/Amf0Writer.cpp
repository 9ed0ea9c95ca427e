/*
 * Encodes a Value by its kind: scalars as a marker and payload, containers by recursion from
 * writeValue through writeObject to writeArray or writeRecord, whose members come back to
 * writeValue. Before a container's body goes out, writeReference looks it up; a known one becomes
 * a 16-bit index, a new one takes the next number, which has to match the count Amf0Reader keeps.
 * Values without an AMF0 form, and with m_avmPlus set everything but strict arrays, go to one
 * Amf3Writer kept for the life of this writer.
 */
#include "rt/amf/Amf0Writer.h"

#include "rt/amf/Amf0.h"
#include "rt/amf/Amf3.h"
#include "rt/amf/Amf3Writer.h"
#include "rt/amf/AmfDecoding.h"
#include "rt/amf/AmfError.h"
#include "rt/core/Array.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/Class.h"
#include "rt/dates/Date.h"
#include "rt/core/Dictionary.h"
#include "rt/core/Function.h"
#include "rt/amf/IExternalizable.h"
#include "rt/core/PlainObject.h"
#include "rt/core/TypedObject.h"
#include "rt/xml/Xml.h"

#include <QtEndian>

#include <cstring>

namespace rt {

namespace {
constexpr std::uint8_t marker(Amf0::Marker m)
{
    return static_cast<std::uint8_t>(m);
}

// An array whose only content is its elements: AMF0's strict array.
bool isStrictArray(const Object& object)
{
    // The class must match exactly, so a subclass does not count, and Object:: asks the base
    // class, which lists just the keys that are not elements.
    return &object.getClass() == &Array::staticClass() && static_cast<const Array&>(object).Object::keys().isEmpty();
}
} // namespace

Amf0Writer::Amf0Writer(ByteArray& target, bool avmPlus) : m_target(target), m_avmPlus(avmPlus) {}

Amf0Writer::~Amf0Writer() = default;

void Amf0Writer::writeMarker(std::uint8_t value)
{
    const char byte = static_cast<char>(value);
    m_target.writeRawBytes(&byte, 1);
}

void Amf0Writer::writeU16(std::uint16_t value)
{
    char bytes[2];
    qToBigEndian<quint16>(value, bytes);
    m_target.writeRawBytes(bytes, 2);
}

void Amf0Writer::writeU32(std::uint32_t value)
{
    char bytes[4];
    qToBigEndian<quint32>(value, bytes);
    m_target.writeRawBytes(bytes, 4);
}

void Amf0Writer::writeDouble(double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[8];
    qToBigEndian<quint64>(bits, bytes);
    m_target.writeRawBytes(bytes, 8);
}

void Amf0Writer::writeShortString(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // The limit counts UTF-8 bytes, not characters: 40000 two-byte letters make 80000 bytes and
    // are refused before anything is written.
    if (bytes.size() > static_cast<qsizetype>(Amf0::MAX_SHORT_STRING))
        throw AmfError(QStringLiteral("AMF0 name of %1 bytes is too long.").arg(bytes.size()));
    writeU16(static_cast<std::uint16_t>(bytes.size()));
    m_target.writeRawBytes(bytes.constData(), bytes.size());
}

void Amf0Writer::writeString(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // 65535 bytes still take the String form; 65536 switch to LongString and its 32-bit length.
    if (bytes.size() <= static_cast<qsizetype>(Amf0::MAX_SHORT_STRING)) {
        writeMarker(marker(Amf0::Marker::String));
        writeU16(static_cast<std::uint16_t>(bytes.size()));
    } else {
        if (bytes.size() > 0xffffffffLL)
            throw AmfError(QStringLiteral("AMF0 text of %1 bytes is too long.").arg(bytes.size()));
        writeMarker(marker(Amf0::Marker::LongString));
        writeU32(static_cast<std::uint32_t>(bytes.size()));
    }
    m_target.writeRawBytes(bytes.constData(), bytes.size());
}

void Amf0Writer::writeAmf3(const Value& value)
{
    writeMarker(marker(Amf0::Marker::AvmPlus));
    if (!m_amf3)
        m_amf3 = std::make_unique<Amf3Writer>(m_target);
    m_amf3->writeValue(value);
}

void Amf0Writer::writeValue(const Value& value)
{
    // A strict array stays in AMF0 and its elements return here one by one: [1, "a"] becomes a
    // StrictArray of count 2 with an AvmPlus marker before each element.
    if (m_avmPlus && !(value.isObject() && isStrictArray(*value.objectPtr()))) {
        writeAmf3(value);
        return;
    }
    switch (value.kind()) {
    case Value::Kind::Undefined:
        writeMarker(marker(Amf0::Marker::Undefined));
        return;
    case Value::Kind::Null:
        writeMarker(marker(Amf0::Marker::Null));
        return;
    case Value::Kind::Boolean:
        writeMarker(marker(Amf0::Marker::Boolean));
        writeMarker(value.booleanValue() ? 1 : 0);
        return;
    // AMF0 has one numeric type, a double. It holds 32-bit integers exactly, but the distinction
    // between the three kinds is lost in the data.
    case Value::Kind::Int:
    case Value::Kind::UInt:
    case Value::Kind::Number:
        writeMarker(marker(Amf0::Marker::Number));
        writeDouble(value.toNumber());
        return;
    case Value::Kind::String:
        writeString(value.stringValue());
        return;
    case Value::Kind::Object:
        writeObject(value.toObject());
        return;
    }
}

// Returns true when a reference was written and the caller has nothing left to do. On false the
// caller must write the body at once: the object has already taken its number, so within the index
// range a member that points back to it finds the entry and the recursion ends.
bool Amf0Writer::writeReference(const ObjectPtr& object)
{
    const auto known = m_objects.constFind(object.get());
    if (known != m_objects.cend()) {
        writeMarker(marker(Amf0::Marker::Reference));
        writeU16(static_cast<std::uint16_t>(*known));
        return true;
    }
    // The reader counts every complex object; past the 16-bit range they can
    // no longer be referred to, but still travel inline.
    const int index = static_cast<int>(m_written.size());
    if (index <= static_cast<int>(Amf0::MAX_REFERENCES))
        m_objects.insert(object.get(), index);
    m_written.push_back(object);
    return false;
}

void Amf0Writer::writeObject(const ObjectPtr& object)
{
    const Class& cls = object->getClass();
    if (&cls == &Function::staticClass()) {
        writeMarker(marker(Amf0::Marker::Undefined));
        return;
    }
    // Dates, XML and the AMF3 forms return before writeReference, since Amf0Reader gives them no
    // entry; counting them here would shift the index of later objects.
    if (&cls == &Date::staticClass()) {
        writeMarker(marker(Amf0::Marker::Date));
        writeDouble(static_cast<const Date&>(*object).time());
        writeU16(0);
        return;
    }
    if (&cls == &Xml::staticClass()) {
        const QByteArray text = static_cast<const Xml&>(*object).toXMLString().toUtf8();
        writeMarker(marker(Amf0::Marker::XmlDocument));
        writeU32(static_cast<std::uint32_t>(text.size()));
        m_target.writeRawBytes(text.constData(), text.size());
        return;
    }
    // What AMF0 has no form for travels as AMF3.
    if (&cls == &ByteArray::staticClass() || &cls == &Vector::staticClass() || &cls == &Dictionary::staticClass() ||
        dynamic_cast<const IExternalizable*>(object.get())) {
        writeAmf3(Value(object));
        return;
    }
    if (writeReference(object))
        return;
    const AmfDecoding::NestingGuard nesting(m_depth, Amf3::MAX_DEPTH, "AMF0");
    if (&cls == &Array::staticClass())
        writeArray(object);
    else
        writeRecord(object);
}

void Amf0Writer::writeArray(const ObjectPtr& object)
{
    const auto& array = static_cast<const Array&>(*object);
    const QStringList ownKeys = array.Object::keys();
    if (ownKeys.isEmpty()) {
        writeMarker(marker(Amf0::Marker::StrictArray));
        writeU32(static_cast<std::uint32_t>(array.length()));
        for (const Value& item : array)
            writeValue(item);
        return;
    }
    writeMarker(marker(Amf0::Marker::EcmaArray));
    // The count covers the elements only. Elements 7 and 8 with a key "x" give count 2, then the
    // names "0", "1" and "x" and the end marker.
    writeU32(static_cast<std::uint32_t>(array.length()));
    for (qsizetype i = 0; i < array.length(); ++i)
        writeMember(QString::number(i), array.at(i));
    // An empty name would read as the start of the end marker and cut the array short.
    for (const QString& key : ownKeys)
        if (!key.isEmpty())
            writeMember(key, array.readProperty(key));
    writeObjectEnd();
}

void Amf0Writer::writeRecord(const ObjectPtr& object)
{
    const Class& cls = object->getClass();
    QString alias;
    if (const auto* record = dynamic_cast<const TypedObject*>(object.get()))
        alias = record->alias();
    else if (!dynamic_cast<const PlainObject*>(object.get()))
        alias = ClassRegistry::instance().aliasOf(cls);
    if (alias.isEmpty()) {
        writeMarker(marker(Amf0::Marker::Object));
    } else {
        writeMarker(marker(Amf0::Marker::TypedObject));
        writeShortString(alias);
    }
    QStringList written;
    if (!dynamic_cast<const PlainObject*>(object.get())) {
        for (const PropertyInfo* p : cls.allProperties()) {
            // A property the reader could not set again, or one marked Transient, is left out.
            if (!p->readable() || !p->writable() || p->annotation(QStringLiteral("Transient")))
                continue;
            writeMember(p->name, p->getter(*object));
            // Remembered so that a declared property which keys() lists as well is not sent twice.
            written.append(p->name);
        }
    }
    for (const QString& key : object->keys())
        if (!key.isEmpty() && !written.contains(key))
            writeMember(key, object->readProperty(key));
    writeObjectEnd();
}

void Amf0Writer::writeMember(const QString& name, const Value& value)
{
    writeShortString(name);
    writeValue(value);
}

void Amf0Writer::writeObjectEnd()
{
    // A zero-length name and then the marker, the pair that Amf0Reader::readMemberName takes as
    // the end.
    writeU16(0);
    writeMarker(marker(Amf0::Marker::ObjectEnd));
}

} // namespace rt
