/*
 * Describes one column of a database table as an attribute of an entity, and moves that
 * description to and from XML. The property setters pass through ChangeNotifier, and unmarshal()
 * uses these same setters, so values read from XML take the same path as values set by code.
 * marshal() and unmarshal() each let the base attribute do its part first and then handle the
 * column's own details on the same element. The names used in XML are partly shorter than the
 * property names, so both methods have to be changed together.
 */
#include "os/kernel/persistence/entity/EntityAttribute.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "rt/core/Class.h"

namespace os::kernel::persistence::entity {

using event::ChangeNotifier;

RT_DEFINE_CLASS(EntityAttribute, "os.kernel.persistence.entity::EntityAttribute", b)
{
    // These names are what the runtime sees, and the setters below pass the same texts to
    // ChangeNotifier. A renamed property has to be changed in both places. The factory ignores its
    // arguments and makes an attribute with default values.
    b.base<lang::Attribute>()
        .implements<IEntityAttribute>()
        .property("catalog", &EntityAttribute::catalog, &EntityAttribute::setCatalog)
        .property("schema", &EntityAttribute::schema, &EntityAttribute::setSchema)
        .property("tableName", &EntityAttribute::tableName, &EntityAttribute::setTableName)
        .property("columnName", &EntityAttribute::columnName, &EntityAttribute::setColumnName)
        .property("columnType", &EntityAttribute::columnType, &EntityAttribute::setColumnType)
        .property("size", &EntityAttribute::size, &EntityAttribute::setSize)
        .property("precision", &EntityAttribute::precision, &EntityAttribute::setPrecision)
        .property("scale", &EntityAttribute::scale, &EntityAttribute::setScale)
        .property("radix", &EntityAttribute::radix, &EntityAttribute::setRadix)
        .property("nullable", &EntityAttribute::nullable, &EntityAttribute::setNullable)
        .property("remarks", &EntityAttribute::remarks, &EntityAttribute::setRemarks)
        .property("identity", &EntityAttribute::identity, &EntityAttribute::setIdentity)
        .property("key", &EntityAttribute::key, &EntityAttribute::setKey)
        .property("defaultValue", &EntityAttribute::defaultValue, &EntityAttribute::setDefaultValue)
        .property("description", &EntityAttribute::description, &EntityAttribute::setDescription)
        .factory([](const rt::ValueList&) -> rt::ObjectPtr { return rt::make<EntityAttribute>(); });
}

EntityAttribute::EntityAttribute() = default;
EntityAttribute::~EntityAttribute() = default;

void EntityAttribute::setCatalog(const QString& value)
{
    // The pattern of the setters below: the helper receives this object, the field, the new value
    // and the property name, and no setter assigns its field directly. The name has to be the
    // registered one, not the one used in XML.
    ChangeNotifier::propertyChange(*this, m_catalog, value, QStringLiteral("catalog"));
}

void EntityAttribute::setSchema(const QString& value)
{
    ChangeNotifier::propertyChange(*this, m_schema, value, QStringLiteral("schema"));
}

void EntityAttribute::setTableName(const QString& value)
{
    // The property is "tableName", while its XML attribute is "table".
    ChangeNotifier::propertyChange(*this, m_tableName, value, QStringLiteral("tableName"));
}

void EntityAttribute::setColumnName(const QString& value)
{
    // The property is "columnName", while its XML attribute is "column".
    ChangeNotifier::propertyChange(*this, m_columnName, value, QStringLiteral("columnName"));
}

void EntityAttribute::setColumnType(const QString& value)
{
    ChangeNotifier::propertyChange(*this, m_columnType, value, QStringLiteral("columnType"));
}

void EntityAttribute::setSize(int value)
{
    // No range is checked here. A negative size is accepted and means, for marshal(), that there
    // is no size to write.
    ChangeNotifier::propertyChange(*this, m_size, value, QStringLiteral("size"));
}

void EntityAttribute::setPrecision(const QString& value)
{
    // Precision, scale and radix are kept as text, unlike the size, so they go to XML and back
    // without a number conversion.
    ChangeNotifier::propertyChange(*this, m_precision, value, QStringLiteral("precision"));
}

void EntityAttribute::setScale(const QString& value)
{
    ChangeNotifier::propertyChange(*this, m_scale, value, QStringLiteral("scale"));
}

void EntityAttribute::setRadix(const QString& value)
{
    ChangeNotifier::propertyChange(*this, m_radix, value, QStringLiteral("radix"));
}

void EntityAttribute::setNullable(bool value)
{
    ChangeNotifier::propertyChange(*this, m_nullable, value, QStringLiteral("nullable"));
}

void EntityAttribute::setRemarks(const QString& value)
{
    ChangeNotifier::propertyChange(*this, m_remarks, value, QStringLiteral("remarks"));
}

void EntityAttribute::setIdentity(bool value)
{
    // Separate from the key flag: marshal() and unmarshal() in this class handle "key" but not
    // "identity".
    ChangeNotifier::propertyChange(*this, m_identity, value, QStringLiteral("identity"));
}

void EntityAttribute::setKey(bool value)
{
    ChangeNotifier::propertyChange(*this, m_key, value, QStringLiteral("key"));
}

void EntityAttribute::setDefaultValue(const rt::Value& value)
{
    // Holds a runtime value of whatever type is given, where the other setters take text, a number
    // or a flag.
    ChangeNotifier::propertyChange(*this, m_defaultValue, value, QStringLiteral("defaultValue"));
}

void EntityAttribute::setDescription(const QString& value)
{
    ChangeNotifier::propertyChange(*this, m_description, value, QStringLiteral("description"));
}

namespace {
// "true" and "false" set and clear the flag; an absent or other text leaves it.
void readFlag(const rt::XmlPtr& xml, const QString& name, void (EntityAttribute::*set)(bool), EntityAttribute& self)
{
    // The comparison is exact, so "TRUE" or "1" counts as other text and calls no setter. The
    // setter comes in as a member pointer, which lets one function serve both flags and still go
    // through ChangeNotifier.
    const QString text = xml->attribute(name);
    if (text == u"true")
        (self.*set)(true);
    else if (text == u"false")
        (self.*set)(false);
}
} // namespace

// Writes the base attribute's part, then the column's details. It changes no field of this object.
void EntityAttribute::marshal(const rt::XmlPtr& xml)
{
    lang::Attribute::marshal(xml);
    writeAttribute(xml, QStringLiteral("schema"), m_schema);
    writeAttribute(xml, QStringLiteral("table"), m_tableName);
    // Goes through the getter where the neighbouring lines use the field, so the XML gets whatever
    // columnName() answers.
    writeAttribute(xml, QStringLiteral("column"), columnName());
    writeAttribute(xml, QStringLiteral("columnType"), m_columnType);
    // Zero is a real size and is written as "0"; a size of -1 leaves the attribute out.
    if (m_size >= 0)
        xml->setAttribute(QStringLiteral("size"), QString::number(m_size));
    // Only a set flag is written. Since reading leaves a flag alone when its attribute is absent,
    // a false flag comes back as false only in an object whose flag was false beforehand, such as
    // one not yet changed from false.
    if (m_nullable)
        xml->setAttribute(QStringLiteral("nullable"), QStringLiteral("true"));
    writeAttribute(xml, QStringLiteral("precision"), m_precision);
    writeAttribute(xml, QStringLiteral("scale"), m_scale);
    writeAttribute(xml, QStringLiteral("radix"), m_radix);
    // Written by the same rule as "nullable": present as "true" or not at all.
    if (m_key)
        xml->setAttribute(QStringLiteral("key"), QStringLiteral("true"));
    writeAttribute(xml, QStringLiteral("description"), m_description);
}

// Reads on top of what the object already holds: a setter runs only for an attribute that was
// found, so the other fields keep their values. Reading a second element into the same object
// therefore merges the two instead of starting from defaults.
void EntityAttribute::unmarshal(const rt::XmlPtr& xml)
{
    lang::Attribute::unmarshal(xml);
    if (const auto text = readAttribute(xml, QStringLiteral("schema")))
        setSchema(*text);
    // The short XML names "table" and "column" have to match those in marshal(), or a written
    // column would not be read back.
    if (const auto text = readAttribute(xml, QStringLiteral("table")))
        setTableName(*text);
    if (const auto text = readAttribute(xml, QStringLiteral("column")))
        setColumnName(*text);
    if (const auto text = readAttribute(xml, QStringLiteral("columnType")))
        setColumnType(*text);
    // The text becomes a number and then a 32-bit integer: "50" gives 50. A text of "-1" gives a
    // negative size, which marshal() then leaves out.
    if (const auto text = readAttribute(xml, QStringLiteral("size")))
        setSize(rt::toInt32(rt::stringToNumber(*text)));
    // Unlike the text attributes around it, a flag needs one of two exact words, so it goes
    // through readFlag(), which can also clear it with "false" although marshal() does not write
    // that word.
    readFlag(xml, QStringLiteral("nullable"), &EntityAttribute::setNullable, *this);
    if (const auto text = readAttribute(xml, QStringLiteral("precision")))
        setPrecision(*text);
    if (const auto text = readAttribute(xml, QStringLiteral("scale")))
        setScale(*text);
    if (const auto text = readAttribute(xml, QStringLiteral("radix")))
        setRadix(*text);
    readFlag(xml, QStringLiteral("key"), &EntityAttribute::setKey, *this);
    if (const auto text = readAttribute(xml, QStringLiteral("description")))
        setDescription(*text);
}

} // namespace os::kernel::persistence::entity
