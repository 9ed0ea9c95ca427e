/*
 * Holds a type as four text fields and a runtime class pointer, and carries the text fields to and
 * from XML attributes. The setters hand both the field and the new value to ChangeNotifier, and
 * unmarshal goes through those same setters, so loading follows the path of an ordinary change.
 * Whether a type is primitive is not stored but asked of TypeManager by classification.
 */
#include "os/kernel/lang/Type.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/lang/TypeManager.h"
#include "rt/core/Class.h"

namespace os::kernel::lang {

using event::ChangeNotifier;

RT_DEFINE_CLASS(Type, "os.kernel.lang::Type", b)
{
    // The type class is not a registered property and the factory ignores its arguments, so an
    // instance made here starts with empty texts and no class.
    b.base<DataObject>()
        .implements<IType>()
        .property("classification", &Type::classification, &Type::setClassification)
        .property("name", &Type::name, &Type::setName)
        .property("label", &Type::label, &Type::setLabel)
        .property("type", &Type::type, &Type::setType)
        .factory([](const rt::ValueList&) -> rt::ObjectPtr { return rt::make<Type>(); });
}

Type::Type(const QString& classification, const QString& name, const QString& type, const rt::Class* typeClass)
    : m_classification(classification), m_name(name), m_type(type), m_typeClass(typeClass)
{
}

Type::~Type() = default;

QString Type::classType() const
{
    return QStringLiteral("type");
}

void Type::setClassification(const QString& classification)
{
    ChangeNotifier::propertyChange(*this, m_classification, classification, QStringLiteral("classification"));
}

void Type::setName(const QString& name)
{
    ChangeNotifier::propertyChange(*this, m_name, name, QStringLiteral("name"));
}

QString Type::label() const
{
    // A type named "customer" without a label answers "customer", and marshal writes that answer
    // as the label attribute.
    return m_label.isEmpty() ? m_name : m_label;
}

void Type::setLabel(const QString& label)
{
    ChangeNotifier::propertyChange(*this, m_label, label, QStringLiteral("label"));
}

void Type::setType(const QString& type)
{
    ChangeNotifier::propertyChange(*this, m_type, type, QStringLiteral("type"));
}

bool Type::isPrimitive() const
{
    return TypeManager::getInstance()->isPrimitiveType(m_classification);
}

rt::Value Type::createObject(const rt::ValueList&)
{
    // A class that cannot create instances is answered like a missing one, so the caller has a
    // single null case to handle.
    if (!m_typeClass || !m_typeClass->canCreate())
        return rt::Value::null();
    return rt::Value(m_typeClass->newInstance());
}

void Type::writeAttribute(const rt::XmlPtr& xml, const QString& name, const QString& value)
{
    if (!value.isEmpty())
        xml->setAttribute(name, value);
}

std::optional<QString> Type::readAttribute(const rt::XmlPtr& xml, const QString& name)
{
    const QString text = xml->attribute(name);
    // A missing attribute and an empty one look the same here, so name="" in an element leaves the
    // name as it was when unmarshal reads it.
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

void Type::marshal(const rt::XmlPtr& xml)
{
    DataObject::marshal(xml);
    writeAttribute(xml, QStringLiteral("classification"), classification());
    writeAttribute(xml, QStringLiteral("name"), name());
    writeAttribute(xml, QStringLiteral("label"), label());
    writeAttribute(xml, QStringLiteral("type"), type());
}

void Type::unmarshal(const rt::XmlPtr& xml)
{
    DataObject::unmarshal(xml);
    if (const auto text = readAttribute(xml, QStringLiteral("classification")))
        setClassification(*text);
    if (const auto text = readAttribute(xml, QStringLiteral("name")))
        setName(*text);
    if (const auto text = readAttribute(xml, QStringLiteral("label")))
        setLabel(*text);
    if (const auto text = readAttribute(xml, QStringLiteral("type")))
        setType(*text);
}

} // namespace os::kernel::lang
