/*
 * Decodes AMF0 by reading one marker byte and then the payload it calls for, recursing through
 * readMarkedValue for the members of objects and arrays. A container enters m_objects before its
 * members are read, so a Reference marker inside it can already point to it and the numbering
 * follows the order in which containers begin. Byte access runs through need, which turns a
 * shortage into AmfError, and the outermost readValue empties what was read before it passes an
 * error on. An AvmPlus marker hands the value to an Amf3Reader that works on the same source
 * position.
 */
#include "rt/amf/Amf0Reader.h"

#include "rt/amf/Amf0.h"
#include "rt/amf/Amf3.h"
#include "rt/amf/Amf3Reader.h"
#include "rt/amf/AmfDecoding.h"
#include "rt/amf/AmfError.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/Dictionary.h"
#include "rt/core/PlainObject.h"
#include "rt/core/TypedObject.h"
#include "rt/dates/Date.h"
#include "rt/xml/Xml.h"

#include <QtEndian>

#include <cstring>

namespace rt {

namespace {
AmfError truncated()
{
    return AmfError(QStringLiteral("AMF0 data ends before the value does."));
}

} // namespace

// The padding budget grows with the input: 10 bytes left allow 65546 padding elements, shared by
// all ECMA arrays this reader decodes.
Amf0Reader::Amf0Reader(ByteArray& source)
    : m_source(source), m_paddingBudget(65536 + static_cast<qsizetype>(source.bytesAvailable()))
{
}

// Defined here, where Amf3Reader is a complete type, because the header only declares it and
// m_amf3 has to delete it.
Amf0Reader::~Amf0Reader() = default;

Value Amf0Reader::readValue()
{
    if (m_depth > 0)
        return readMarkedValue();
    try {
        return readMarkedValue();
    } catch (...) {
        // Goes back to the first entry, so containers from earlier successful calls are emptied
        // too, along with those of the embedded AMF3 reader.
        discard();
        throw;
    }
}

void Amf0Reader::discard()
{
    m_objects.releaseFrom(0);
    if (m_amf3)
        m_amf3->discard();
}

const char* Amf0Reader::need(qsizetype size)
{
    const char* at = m_source.consume(size);
    if (!at)
        throw truncated();
    return at;
}

std::uint8_t Amf0Reader::readU8()
{
    return static_cast<std::uint8_t>(*need(1));
}

std::uint16_t Amf0Reader::readU16()
{
    return qFromBigEndian<quint16>(need(2));
}

std::uint32_t Amf0Reader::readU32()
{
    return qFromBigEndian<quint32>(need(4));
}

double Amf0Reader::readDouble()
{
    // The bytes go through an integer so that their order can be swapped; memcpy then reinterprets
    // the bits without breaking aliasing rules.
    const quint64 bits = qFromBigEndian<quint64>(need(8));
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

QString Amf0Reader::readUtf8(std::uint32_t length)
{
    if (length == 0)
        return QStringLiteral("");
    const char* bytes = need(length);
    return QString::fromUtf8(bytes, length);
}

QString Amf0Reader::readShortString()
{
    return readUtf8(readU16());
}

Value Amf0Reader::readMarkedValue()
{
    const std::uint8_t marker = readU8();
    switch (static_cast<Amf0::Marker>(marker)) {
    case Amf0::Marker::Number:
        return Value(readDouble());
    case Amf0::Marker::Boolean:
        return Value(readU8() != 0);
    case Amf0::Marker::String:
        return Value(readShortString());
    case Amf0::Marker::LongString:
        return Value(readUtf8(readU32()));
    case Amf0::Marker::Null:
        return Value::null();
    case Amf0::Marker::Undefined:
    case Amf0::Marker::Unsupported:
        return Value();
    case Amf0::Marker::Object: {
        const AmfDecoding::NestingGuard nesting(m_depth, Amf3::MAX_DEPTH, "AMF0");
        auto object = make<PlainObject>();
        const std::size_t index = m_objects.open(Value(object));
        readMembers(*object);
        return m_objects.finish(index);
    }
    case Amf0::Marker::TypedObject: {
        const AmfDecoding::NestingGuard nesting(m_depth, Amf3::MAX_DEPTH, "AMF0");
        return readTypedObject();
    }
    case Amf0::Marker::EcmaArray: {
        const AmfDecoding::NestingGuard nesting(m_depth, Amf3::MAX_DEPTH, "AMF0");
        return readEcmaArray();
    }
    case Amf0::Marker::StrictArray: {
        const AmfDecoding::NestingGuard nesting(m_depth, Amf3::MAX_DEPTH, "AMF0");
        return readStrictArray();
    }
    case Amf0::Marker::Reference:
        return readReference();
    // Dates and XML take no entry in m_objects; Amf0Writer gives them none either, so reference
    // indexes agree on both sides.
    case Amf0::Marker::Date: {
        const double time = readDouble();
        readU16(); // time zone: unused by every peer, the time is UTC
        return Value(Date::create(time));
    }
    case Amf0::Marker::XmlDocument: {
        const std::uint32_t length = readU32();
        const char* text = need(length);
        return Value(Xml::parseUtf8(QByteArrayView(text, length)));
    }
    case Amf0::Marker::AvmPlus:
        return readAvmPlus();
    // These, and bytes that match no marker, reach the throw below; byte 9 is reported as 0x09.
    case Amf0::Marker::MovieClip:
    case Amf0::Marker::RecordSet:
    case Amf0::Marker::ObjectEnd:
        break;
    }
    throw AmfError(QStringLiteral("Unexpected AMF0 marker 0x%1.").arg(marker, 2, 16, QLatin1Char('0')));
}

QString Amf0Reader::readMemberName(const char* container)
{
    QString name = readShortString();
    // The marker byte is consumed just when the name is empty, so a member with a normal name
    // leaves the position at its value.
    if (name.isEmpty() && readU8() != static_cast<std::uint8_t>(Amf0::Marker::ObjectEnd))
        throw AmfError(QStringLiteral("AMF0 %1 lacks its end marker.").arg(QLatin1String(container)));
    return name;
}

void Amf0Reader::readMembers(Object& object)
{
    for (QString name = readMemberName("object"); !name.isEmpty(); name = readMemberName("object"))
        object.writeProperty(name, readMarkedValue());
}

Value Amf0Reader::readTypedObject()
{
    const QString alias = readShortString();
    const Class* cls = alias.isEmpty() ? nullptr : ClassRegistry::instance().classByAlias(alias);
    if (!cls) {
        auto record = make<TypedObject>(alias);
        const std::size_t index = m_objects.open(Value(record));
        readMembers(*record);
        return m_objects.finish(index);
    }
    ObjectPtr object = cls->newInstance();
    const std::size_t index = m_objects.open(Value(object));
    // The class takes the members it declares writable (or any, when
    // dynamic); the others are dropped rather than failing the value.
    const Class& actual = object->getClass();
    for (QString name = readMemberName("object"); !name.isEmpty(); name = readMemberName("object")) {
        // Read before the name is looked up: a member that is dropped must still move the position
        // to the next name.
        const Value value = readMarkedValue();
        if (const PropertyInfo* p = actual.findProperty(name)) {
            if (p->writable())
                p->setter(*object, value);
        } else if (actual.isDynamicClass() && !actual.findMethod(name)) {
            object->writeProperty(name, value);
        }
    }
    return m_objects.finish(index);
}

Value Amf0Reader::readEcmaArray()
{
    readU32(); // the count is a hint only: the members end with the end marker
    auto array = make<Array>();
    const std::size_t index = m_objects.open(Value(array));
    for (QString key = readMemberName("ECMA array"); !key.isEmpty(); key = readMemberName("ECMA array"))
        setAssociative(*array, key, readMarkedValue());
    return m_objects.finish(index);
}

void Amf0Reader::setAssociative(Array& array, const QString& key, const Value& value)
{
    // An index as the array itself reads it; any other key is a member.
    const qint64 index = Array::indexOfName(key);
    if (index < 0) {
        // "length" is the array's own; anything sent under it is not a member.
        if (key != u"length")
            array.writeProperty(key, value);
        return;
    }
    // With length 2, key "5" needs 3 padding elements and lowers the budget by 3; key "1" gives -1
    // and costs nothing.
    const qint64 padding = index - array.length();
    if (padding > m_paddingBudget)
        throw AmfError(QStringLiteral("AMF0 array index %1 is too large.").arg(index));
    if (padding > 0)
        m_paddingBudget -= padding;
    array.setAt(static_cast<qsizetype>(index), value);
}

Value Amf0Reader::readStrictArray()
{
    const std::uint32_t count = readU32();
    // Every element takes at least its marker byte.
    if (count > m_source.bytesAvailable())
        throw AmfError(QStringLiteral("AMF0 array count %1 exceeds the data left.").arg(count));
    auto array = make<Array>();
    const std::size_t index = m_objects.open(Value(array));
    // The count is only known to fit the bytes left, so the first allocation is capped and a
    // longer array grows as elements arrive.
    array->items().reserve(std::min(count, AmfDecoding::RESERVE_LIMIT));
    for (std::uint32_t i = 0; i < count; ++i)
        array->push(readMarkedValue());
    return m_objects.finish(index);
}

Value Amf0Reader::readReference()
{
    const std::uint16_t index = readU16();
    // With 3 containers begun, indexes 0 to 2 are valid; one that is still being read is allowed
    // and closes a cycle.
    if (index >= m_objects.size())
        throw AmfError(QStringLiteral("AMF0 reference %1 is out of range.").arg(index));
    return m_objects.at(index);
}

Value Amf0Reader::readAvmPlus()
{
    // Kept for later markers, since a later AMF3 value may refer to strings, traits or objects of
    // an earlier one.
    if (!m_amf3)
        m_amf3 = std::make_unique<Amf3Reader>(m_source);
    return m_amf3->readValue();
}

} // namespace rt
