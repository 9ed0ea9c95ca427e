/*
 * Implements a named, typed value that announces its changes and keeps itself in XML. The type
 * name and the data type are linked: a new name clears the metadata, and createMetadata() makes it
 * again when it is next needed. Marshalling writes the value's own parts and then hands over to
 * DataObject; unmarshalling follows the same order and goes through the setters, so loaded values
 * are announced like others.
 */
#include "os/kernel/lang/MetaValue.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/lang/TypeManager.h"
#include "rt/core/Class.h"
#include "rt/xml/XmlList.h"

namespace os::kernel::lang {

using event::ChangeNotifier;

RT_DEFINE_CLASS(MetaValue, "os.kernel.lang::MetaValue", b)
{
    b.base<DataObject>()
        .implements<IMetaValue>()
        .property("name", &MetaValue::name, &MetaValue::setName)
        .property("label", &MetaValue::label, &MetaValue::setLabel)
        .property("type", &MetaValue::type, &MetaValue::setType)
        .property("dataType", &MetaValue::dataType, &MetaValue::setDataType)
        .property("value", &MetaValue::value, &MetaValue::setValue)
        .factory([](const rt::ValueList&) -> rt::ObjectPtr { return rt::make<MetaValue>(); });
}

// The fields are assigned directly, not through the setters, so no change of name, value or type
// text is announced. An IType goes to the metadata and leaves the type text empty.
MetaValue::MetaValue(const QString& name, const rt::Value& value, const rt::Value& type)
{
    if (!name.isEmpty())
        m_name = name;
    if (value.toBoolean())
        m_value = value;
    if (type.isString())
        m_type = type.stringValue();
    else if (const auto given = type.as<IType>())
        setMetadata(rt::toValue(given));
}

MetaValue::~MetaValue() = default;

void MetaValue::setName(const QString& name)
{
    // The notifier gets the field itself and does the storing as well as the announcing, so no
    // assignment follows.
    ChangeNotifier::propertyChange(*this, m_name, name, QStringLiteral("name"));
}

QString MetaValue::label() const
{
    if (!m_label.isEmpty())
        return m_label;
    if (const ITypePtr type = dataType())
        return type->label();
    return name();
}

void MetaValue::setLabel(const QString& label)
{
    ChangeNotifier::propertyChange(*this, m_label, label, QStringLiteral("label"));
}

// Both paths leave early when the type is unchanged, before the metadata is touched. Going from
// "list" to "list" keeps the data type; going from "list" to "entity" clears it.
bool MetaValue::storeType(const QString& type, bool announce)
{
    if (!announce) {
        if (m_type == type)
            return false;
        m_type = type;
    } else if (!ChangeNotifier::propertyChange(*this, m_type, type, QStringLiteral("type"),
                                               ChangeNotifier::Equality::Strict)) {
        return false;
    }
    // The next read makes the data type for the new name.
    setMetadata(rt::Value::null());
    return true;
}

void MetaValue::setType(const QString& type)
{
    storeType(type);
}

ITypePtr MetaValue::dataType() const
{
    return metadata().as<IType>();
}

void MetaValue::setDataType(const ITypePtr& dataType)
{
    // A null pointer is turned into a null value, the same state that storeType() leaves behind.
    setMetadata(dataType ? rt::toValue(dataType) : rt::Value::null());
}

void MetaValue::setValue(const rt::Value& value)
{
    ChangeNotifier::propertyChange(*this, m_value, value, QStringLiteral("value"));
}

rt::Value MetaValue::createMetadata()
{
    const ITypePtr type = TypeManager::getInstance()->createDataType(m_type);
    if (type && !type->isPrimitive())
        return rt::toValue(type);
    // For a primitive or unknown type the record falls back to the metadata of a plain data
    // object.
    return DataObject::createMetadata();
}

void MetaValue::marshal(const rt::XmlPtr& xml)
{
    if (const QString text = name(); !text.isEmpty())
        xml->setAttribute(QStringLiteral("name"), text);
    // label() includes its fallbacks: with the name "size", no own label and no data type,
    // label="size" is written too, and unmarshal() then stores it as an own label.
    if (const QString text = label(); !text.isEmpty())
        xml->setAttribute(QStringLiteral("label"), text);
    if (!m_type.isEmpty())
        xml->setAttribute(QStringLiteral("type"), m_type);
    if (const auto node = m_value.as<rt::Xml>()) {
        // Clearing the children has to come before the base call at the end, or it would also
        // remove any child written there.
        xml->removeAllChildren();
        xml->appendChild(node);
    } else if (m_value.toBoolean()) {
        xml->setAttribute(QStringLiteral("value"), m_value.toString());
    }
    DataObject::marshal(xml);
}

void MetaValue::unmarshal(const rt::XmlPtr& xml)
{
    // A missing or empty attribute leaves the current value alone; it does not clear it.
    if (const QString text = xml->attribute(QStringLiteral("name")); !text.isEmpty())
        setName(text);
    if (const QString text = xml->attribute(QStringLiteral("label")); !text.isEmpty())
        setLabel(text);
    if (const QString text = xml->attribute(QStringLiteral("type")); !text.isEmpty())
        setType(text);
    // A first child wins over the "value" attribute. The attribute comes back as text, so a number
    // 5 written by marshal() is read as "5".
    if (xml->childCount() > 0)
        setValue(rt::Value(xml->childAt(0)));
    else if (const QString text = xml->attribute(QStringLiteral("value")); !text.isEmpty())
        setValue(text);
    DataObject::unmarshal(xml);
}

} // namespace os::kernel::lang
