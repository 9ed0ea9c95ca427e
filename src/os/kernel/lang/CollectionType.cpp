/*
 * Describes a collection type by adding a member type to the plain type, and carries that member
 * type through XML. In both directions the base type handles its own part first. Reading assigns
 * the result through setChildType(), so it is announced like any other change.
 */
#include "os/kernel/lang/CollectionType.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/lang/TypeManager.h"
#include "rt/core/Class.h"

namespace os::kernel::lang {

RT_DEFINE_CLASS(CollectionType, "os.kernel.lang::CollectionType", b)
{
    b.base<Type>()
        .implements<ICollectionType>()
        .property("childType", &CollectionType::childType, &CollectionType::setChildType)
        .factory([](const rt::ValueList&) -> rt::ObjectPtr { return rt::make<CollectionType>(); });
}

CollectionType::CollectionType(const QString& classification, const QString& name, const QString& type,
                               const rt::Class* typeClass)
    : Type(classification, name, type, typeClass)
{
}

CollectionType::~CollectionType() = default;

void CollectionType::setChildType(const ITypePtr& childType)
{
    event::ChangeNotifier::propertyChange(*this, m_childType, childType, QStringLiteral("childType"));
}

void CollectionType::marshal(const rt::XmlPtr& xml)
{
    Type::marshal(xml);
    // Old elements go first, so writing twice into the same XML leaves one member type, and a type
    // without an XML-aware member type leaves none.
    xml->removeChildren(QStringLiteral("type"));
    if (const auto aware = std::dynamic_pointer_cast<data::IXmlAware>(m_childType))
        xml->appendChild(aware->getXML());
}

void CollectionType::unmarshal(const rt::XmlPtr& xml)
{
    Type::unmarshal(xml);
    // Without a "type" element the present member type stays.
    if (const rt::XmlPtr element = xml->firstChild(QStringLiteral("type")))
        setChildType(TypeManager::getInstance()->createDataTypeXML(element));
}

} // namespace os::kernel::lang
