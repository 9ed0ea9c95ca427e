/*
 * Decodes AMF3 with three tables that build up as bytes are read: strings, object traits and
 * complex objects. readMarkedValue picks a method by the marker byte, and the containers call it
 * again for their contents. Inline items and table references share one scheme, a U29 header whose
 * lowest bit tells them apart. Objects must enter m_objects in the order in which they begin in
 * the data, because a later reference is just an index; containers do so before their contents,
 * which makes cycles possible. The last methods pass raw reads to the same source for classes that
 * decode themselves in readExternal.
 */
#include "rt/amf/Amf3Reader.h"

#include "rt/amf/Amf3.h"
#include "rt/amf/AmfDecoding.h"
#include "rt/amf/AmfError.h"
#include "rt/amf/ByteArray.h"
#include "rt/amf/IExternalizable.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/Dictionary.h"
#include "rt/core/TypedObject.h"
#include "rt/dates/Date.h"
#include "rt/xml/Xml.h"

#include <QtEndian>

#include <cstring>

namespace rt {

namespace {
AmfError truncated()
{
    return AmfError(QStringLiteral("AMF3 data ends before the value does."));
}

} // namespace

Amf3Reader::Amf3Reader(ByteArray& source)
    : m_source(source), m_paddingBudget(65536 + static_cast<qsizetype>(source.bytesAvailable()))
{
}

Amf3Reader::~Amf3Reader() = default;

Value Amf3Reader::readValue()
{
    // Above depth 0 the call comes from inside a container, such as an externalizable object
    // reading its parts; the outermost call does the cleaning up.
    if (m_depth > 0)
        return readMarkedValue();
    // With 5 objects from earlier values and 3 begun by a failing one, entries 5 to 7 are released
    // and the earlier values stay intact. The string and trait tables keep what they gained.
    const std::size_t first = m_objects.size();
    try {
        return readMarkedValue();
    } catch (...) {
        m_objects.releaseFrom(first);
        throw;
    }
}

void Amf3Reader::discard()
{
    m_objects.releaseFrom(0);
}

const char* Amf3Reader::need(qsizetype size)
{
    const char* at = m_source.consume(size);
    if (!at)
        throw truncated();
    return at;
}

std::uint8_t Amf3Reader::readU8()
{
    return static_cast<std::uint8_t>(*need(1));
}

std::uint32_t Amf3Reader::readU29()
{
    // Up to three bytes give 7 bits each, their top bit telling that more follows, and a fourth
    // gives all 8, 29 in total. 0x05 is 5, 0x81 0x00 is 128, and four 0xFF bytes are 536870911.
    std::uint32_t value = 0;
    for (int i = 0; i < 3; ++i) {
        const std::uint8_t b = readU8();
        if (b < 0x80)
            return (value << 7) | b;
        value = (value << 7) | (b & 0x7f);
    }
    return (value << 8) | readU8();
}

double Amf3Reader::readDoubleBits()
{
    const quint64 bits = qFromBigEndian<quint64>(need(8));
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

void Amf3Reader::checkCount(std::uint32_t count, qsizetype bytesEach) const
{
    // Dividing the bytes left avoids an overflow that a product could cause. With 10 bytes left
    // and 4 per item, a count of 2 passes and 3 throws.
    if (static_cast<qsizetype>(count) > static_cast<qsizetype>(m_source.bytesAvailable()) / bytesEach)
        throw AmfError(QStringLiteral("AMF3 count %1 exceeds the data left.").arg(count));
}

QString Amf3Reader::readText()
{
    // Header 0x04 is a reference to string 2; header 0x07 announces 3 bytes of text.
    const std::uint32_t header = readU29();
    if ((header & 1) == 0) {
        const std::uint32_t index = header >> 1;
        if (index >= m_strings.size())
            throw AmfError(QStringLiteral("AMF3 string reference %1 is out of range.").arg(index));
        return m_strings[index];
    }
    const std::uint32_t length = header >> 1;
    // The empty text gets no table entry, as the format demands; an entry would shift later string
    // indexes.
    if (length == 0)
        return QStringLiteral(""); // empty, not null: a typed text reads it as ""
    const char* bytes = need(length);
    QString text = QString::fromUtf8(bytes, length);
    m_strings.push_back(text);
    return text;
}

// Returns false for an inline item, whose other header bits the caller reads as length, count or
// flags. One index range serves all complex types, from objects to dates and XML, and it can name
// a container that is still being read.
bool Amf3Reader::readReference(std::uint32_t header, Value& referenced)
{
    if (header & 1)
        return false;
    const std::uint32_t index = header >> 1;
    if (index >= m_objects.size())
        throw AmfError(QStringLiteral("AMF3 object reference %1 is out of range.").arg(index));
    referenced = m_objects.at(index);
    return true;
}

Value Amf3Reader::readMarkedValue()
{
    const std::uint8_t marker = readU8();
    switch (static_cast<Amf3::Marker>(marker)) {
    case Amf3::Marker::Undefined:
        return Value();
    case Amf3::Marker::Null:
        return Value::null();
    case Amf3::Marker::False:
        return Value(false);
    case Amf3::Marker::True:
        return Value(true);
    case Amf3::Marker::Integer: {
        // 0x0FFFFFFF stays 268435455, 0x10000000 becomes -268435456 and 0x1FFFFFFF becomes -1. The
        // subtraction runs in 64 bits, as it would wrap in unsigned 32.
        const std::uint32_t u = readU29();
        // Sign-extend the 29 bits.
        return Value(static_cast<int>(u & 0x10000000 ? static_cast<std::int64_t>(u) - 0x20000000 : u));
    }
    case Amf3::Marker::Double:
        return Value(readDoubleBits());
    case Amf3::Marker::String:
        return Value(readText());
    case Amf3::Marker::XmlDocument:
    case Amf3::Marker::Xml:
        return readXml();
    case Amf3::Marker::Date:
        return readDate();
    case Amf3::Marker::Array: {
        const AmfDecoding::NestingGuard nesting(m_depth, Amf3::MAX_DEPTH, "AMF3");
        return readArray();
    }
    case Amf3::Marker::Object: {
        const AmfDecoding::NestingGuard nesting(m_depth, Amf3::MAX_DEPTH, "AMF3");
        return readObjectValue();
    }
    case Amf3::Marker::ByteArray:
        return readByteArray();
    case Amf3::Marker::VectorInt:
    case Amf3::Marker::VectorUInt:
    case Amf3::Marker::VectorDouble:
    case Amf3::Marker::VectorObject: {
        const AmfDecoding::NestingGuard nesting(m_depth, Amf3::MAX_DEPTH, "AMF3");
        return readVector(marker);
    }
    case Amf3::Marker::Dictionary: {
        const AmfDecoding::NestingGuard nesting(m_depth, Amf3::MAX_DEPTH, "AMF3");
        return readDictionary();
    }
    }
    throw AmfError(QStringLiteral("Unknown AMF3 marker 0x%1.").arg(marker, 2, 16, QLatin1Char('0')));
}

// Reads the header above its object bit. Bit 1 clear means a traits reference, so 0x05 picks entry
// 1. Otherwise bit 2 marks an externalizable class, bit 3 a dynamic one, and the rest counts
// sealed members: 0x2B is dynamic with 2 of them. An index is returned because m_traits may
// reallocate later.
std::size_t Amf3Reader::readTraits(std::uint32_t header)
{
    if ((header & 2) == 0) {
        const std::uint32_t index = header >> 2;
        if (index >= m_traits.size())
            throw AmfError(QStringLiteral("AMF3 traits reference %1 is out of range.").arg(index));
        return index;
    }
    Traits traits;
    if (header & 4) {
        traits.externalizable = true;
        traits.className = readText();
    } else {
        traits.dynamic = (header & 8) != 0;
        const std::uint32_t count = header >> 4;
        traits.className = readText();
        checkCount(count, 1);
        traits.sealed.reserve(std::min(count, AmfDecoding::RESERVE_LIMIT));
        for (std::uint32_t i = 0; i < count; ++i)
            traits.sealed.append(readText());
    }
    m_traits.push_back(std::move(traits));
    return m_traits.size() - 1;
}

Value Amf3Reader::readObjectValue()
{
    const std::uint32_t header = readU29();
    Value referenced;
    if (readReference(header, referenced))
        return referenced;
    const std::size_t traitsIndex = readTraits(header);
    // A copy: the table may grow while the members are read.
    const Traits traits = m_traits[traitsIndex];
    if (traits.externalizable)
        return readExternalizable(traits.className);

    const Class* cls = traits.className.isEmpty() ? nullptr : ClassRegistry::instance().classByAlias(traits.className);
    const ObjectPtr object = newObject(traits, cls);
    // Opened before any member is read. Sealed values come first, in the order of the traits, then
    // the dynamic name and value pairs.
    const std::size_t index = m_objects.open(Value(object));
    if (cls)
        readClassMembers(*object, traitsIndex);
    else
        readRecordMembers(*object, traits.sealed);
    if (traits.dynamic)
        readDynamicMembers(*object, cls != nullptr);
    return m_objects.finish(index);
}

// An alias without a registered class is kept in a TypedObject together with the sealed names and
// the dynamic flag, so the type information survives.
ObjectPtr Amf3Reader::newObject(const Traits& traits, const Class* cls)
{
    if (cls)
        return cls->newInstance();
    if (traits.className.isEmpty())
        return make<PlainObject>();
    return make<TypedObject>(traits.className, traits.sealed, traits.dynamic);
}

void Amf3Reader::readRecordMembers(Object& record, const QStringList& sealed)
{
    for (const QString& name : sealed)
        record.writeProperty(name, readMarkedValue());
}

// Resolves the sealed names against a class once and stores the result with the traits; a
// different class replaces it. Names a, b, c with a read-only b give a, null, c. The shared
// pointer keeps a caller's list alive if a nested object replaces the stored one.
std::shared_ptr<const std::vector<const PropertyInfo*>> Amf3Reader::settersOf(Traits& traits, const Class& cls)
{
    if (traits.resolvedFor != &cls) {
        auto setters = std::make_shared<std::vector<const PropertyInfo*>>();
        for (const QString& name : traits.sealed) {
            const PropertyInfo* p = cls.findProperty(name);
            setters->push_back(p && p->writable() ? p : nullptr);
        }
        traits.setters = std::move(setters);
        traits.resolvedFor = &cls;
    }
    return traits.setters;
}

void Amf3Reader::readClassMembers(Object& object, std::size_t traitsIndex)
{
    // A class takes the members it declares writable (or any, when dynamic);
    // the others are dropped rather than failing the value.
    const Class& actual = object.getClass();
    // Both the names and the setters are held locally: reading a member can add traits and move
    // the entries of m_traits.
    const QStringList sealed = m_traits[traitsIndex].sealed;
    const auto setters = settersOf(m_traits[traitsIndex], actual);
    for (qsizetype i = 0; i < sealed.size(); ++i) {
        const Value value = readMarkedValue();
        // Null covers both undeclared and read-only names, hence the second findProperty: a
        // read-only property must not be written as a dynamic member.
        if (const PropertyInfo* p = (*setters)[static_cast<std::size_t>(i)])
            p->setter(object, value);
        else if (actual.isDynamicClass() && !actual.findProperty(sealed[i]) && !actual.findMethod(sealed[i]))
            object.writeProperty(sealed[i], value);
    }
}

// Pairs run until an empty name. With typed false everything is stored; otherwise a declared
// property must be writable, and an undeclared name needs a dynamic class and no method of that
// name.
void Amf3Reader::readDynamicMembers(Object& object, bool typed)
{
    const Class& actual = object.getClass();
    for (QString name = readText(); !name.isEmpty(); name = readText()) {
        const Value value = readMarkedValue();
        const PropertyInfo* p = typed ? actual.findProperty(name) : nullptr;
        if (!typed || (p ? p->writable() : actual.isDynamicClass() && !actual.findMethod(name)))
            object.writeProperty(name, value);
    }
}

Value Amf3Reader::readExternalizable(const QString& className)
{
    const Class* cls = ClassRegistry::instance().classByAlias(className);
    // There is no TypedObject fallback here: the data does not say how long an externalizable body
    // is, so without the class it cannot be skipped.
    if (!cls)
        throw AmfError(QStringLiteral("No class is registered for the externalizable alias \"%1\".").arg(className));
    ObjectPtr object = cls->newInstance();
    auto* externalizable = dynamic_cast<IExternalizable*>(object.get());
    if (!externalizable)
        throw AmfError(QStringLiteral("Class %1 under the alias \"%2\" is not externalizable.")
                           .arg(cls->qualifiedName(), className));
    const std::size_t index = m_objects.open(Value(object));
    externalizable->readExternal(*this);
    return m_objects.finish(index);
}

Value Amf3Reader::readArray()
{
    const std::uint32_t header = readU29();
    Value referenced;
    if (readReference(header, referenced))
        return referenced;
    const std::uint32_t dense = header >> 1;
    auto array = make<Array>();
    const std::size_t index = m_objects.open(Value(array));
    // Keyed members precede the dense elements in the data but are held back. With 2 dense
    // elements and key "5", the elements take 0 and 1 and then 5 is set; applied first, key "5"
    // would push them to 6 and 7.
    std::vector<std::pair<QString, Value>> associative;
    for (;;) {
        QString key = readText();
        if (key.isEmpty())
            break;
        Value value = readMarkedValue();
        associative.emplace_back(std::move(key), std::move(value));
    }
    checkCount(dense, 1);
    array->items().reserve(std::min(dense, AmfDecoding::RESERVE_LIMIT));
    for (std::uint32_t i = 0; i < dense; ++i)
        array->push(readMarkedValue());
    // Index keys are the elements of a sparse array: applied after the dense part.
    for (const auto& [key, value] : associative)
        setAssociative(*array, key, value);
    return m_objects.finish(index);
}

void Amf3Reader::setAssociative(Array& array, const QString& key, const Value& value)
{
    // An index as the array itself reads it; any other key is a member.
    const qint64 index = Array::indexOfName(key);
    if (index < 0) {
        // "length" is the array's own; anything sent under it is not a member.
        if (key != u"length")
            array.writeProperty(key, value);
        return;
    }
    // On an empty array with 65546 left, index 100000 throws. Index 10 leaves 65536, and an index
    // below the length costs nothing.
    const qint64 padding = index - array.length();
    if (padding > m_paddingBudget)
        throw AmfError(QStringLiteral("AMF3 sparse array index %1 is too large.").arg(index));
    if (padding > 0)
        m_paddingBudget -= padding;
    array.setAt(static_cast<qsizetype>(index), value);
}

Value Amf3Reader::readVector(std::uint8_t kind)
{
    const std::uint32_t header = readU29();
    Value referenced;
    if (readReference(header, referenced))
        return referenced;
    const std::uint32_t count = header >> 1;
    readU8(); // fixed-length flag: vectors here are never fixed
    const auto marker = static_cast<Amf3::Marker>(kind);
    QString elementType;
    switch (marker) {
    case Amf3::Marker::VectorInt:
        elementType = QStringLiteral("int");
        checkCount(count, 4);
        break;
    case Amf3::Marker::VectorUInt:
        elementType = QStringLiteral("uint");
        checkCount(count, 4);
        break;
    case Amf3::Marker::VectorDouble:
        elementType = QStringLiteral("Number");
        checkCount(count, 8);
        break;
    default: {
        const QString typeName = readText();
        const Class* aliased = typeName.isEmpty() ? nullptr : ClassRegistry::instance().classByAlias(typeName);
        // A registered alias gives the class's qualified name, an empty name gives "*", and an
        // unknown one is kept as it came.
        elementType = aliased ? aliased->qualifiedName() : typeName.isEmpty() ? QStringLiteral("*") : typeName;
        checkCount(count, 1);
        break;
    }
    }
    auto vector = Vector::create(elementType);
    const std::size_t index = m_objects.open(Value(vector));
    ValueList& items = vector->items();
    items.reserve(std::min(count, AmfDecoding::RESERVE_LIMIT));
    for (std::uint32_t i = 0; i < count; ++i) {
        switch (marker) {
        case Amf3::Marker::VectorInt:
            // Four raw bytes rather than a U29: FF FF FF FF is -1 here and 4294967295 in the
            // unsigned case.
            items.emplace_back(static_cast<int>(qFromBigEndian<qint32>(need(4))));
            break;
        case Amf3::Marker::VectorUInt:
            items.emplace_back(static_cast<std::uint32_t>(qFromBigEndian<quint32>(need(4))));
            break;
        case Amf3::Marker::VectorDouble:
            items.emplace_back(readDoubleBits());
            break;
        default:
            items.push_back(readMarkedValue());
            break;
        }
    }
    return m_objects.finish(index);
}

Value Amf3Reader::readDate()
{
    const std::uint32_t header = readU29();
    Value referenced;
    if (readReference(header, referenced))
        return referenced;
    return m_objects.add(Value(Date::create(readDoubleBits())));
}

Value Amf3Reader::readByteArray()
{
    const std::uint32_t header = readU29();
    Value referenced;
    if (readReference(header, referenced))
        return referenced;
    const std::uint32_t length = header >> 1;
    const char* bytes = need(length);
    return m_objects.add(Value(ByteArray::create(QByteArray(bytes, length))));
}

Value Amf3Reader::readDictionary()
{
    const std::uint32_t header = readU29();
    Value referenced;
    if (readReference(header, referenced))
        return referenced;
    const std::uint32_t count = header >> 1;
    const bool weakKeys = readU8() != 0;
    checkCount(count, 2);
    auto dictionary = Dictionary::create(weakKeys);
    const std::size_t index = m_objects.open(Value(dictionary));
    for (std::uint32_t i = 0; i < count; ++i) {
        // Read into a variable first: as two arguments of one call, key and value could be read in
        // either order.
        const Value key = readMarkedValue();
        dictionary->set(key, readMarkedValue());
    }
    return m_objects.finish(index);
}

Value Amf3Reader::readXml()
{
    const std::uint32_t header = readU29();
    Value referenced;
    if (readReference(header, referenced))
        return referenced;
    const std::uint32_t length = header >> 1;
    const char* text = need(length);
    // Unlike in AMF0, XML takes a table entry here, so later items can refer to it.
    return m_objects.add(Value(Xml::parseUtf8(QByteArrayView(text, length))));
}

// These reads go straight to m_source and leave the tables alone, but they share its position with
// readMarkedValue, so readExternal can mix them with whole values.
std::uint32_t Amf3Reader::bytesAvailable() const
{
    return m_source.bytesAvailable();
}

bool Amf3Reader::readBoolean()
{
    return m_source.readBoolean();
}

int Amf3Reader::readByte()
{
    return m_source.readByte();
}

std::uint32_t Amf3Reader::readUnsignedByte()
{
    return m_source.readUnsignedByte();
}

int Amf3Reader::readShort()
{
    return m_source.readShort();
}

std::uint32_t Amf3Reader::readUnsignedShort()
{
    return m_source.readUnsignedShort();
}

int Amf3Reader::readInt()
{
    return m_source.readInt();
}

std::uint32_t Amf3Reader::readUnsignedInt()
{
    return m_source.readUnsignedInt();
}

double Amf3Reader::readFloat()
{
    return m_source.readFloat();
}

double Amf3Reader::readDouble()
{
    // Uses the source's own readDouble, whereas readDoubleBits is fixed to the big-endian order of
    // the format.
    return m_source.readDouble();
}

QString Amf3Reader::readUTF()
{
    return m_source.readUTF();
}

QString Amf3Reader::readUTFBytes(std::uint32_t length)
{
    return m_source.readUTFBytes(length);
}

void Amf3Reader::readBytes(ByteArray& bytes, std::uint32_t offset, std::uint32_t length)
{
    m_source.readBytes(bytes, offset, length);
}

} // namespace rt
