/*
 * Implements the type object for a table's rows, adding the table's place to the general object
 * type. Setters hand the old field and the new value to ChangeNotifier under a property name, and
 * reading from XML goes through those same setters. The class record lists the same properties for
 * access by name, together with a factory for default instances.
 */
#include "os/kernel/persistence/entity/EntityType.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/persistence/entity/Entity.h"
#include "os/kernel/persistence/entity/EntityAttribute.h"
#include "rt/core/Class.h"

namespace os::kernel::persistence::entity {

using event::ChangeNotifier;

RT_DEFINE_CLASS(EntityType, "os.kernel.persistence.entity::EntityType", b)
{
    // The names here are the ones the setters announce, so a property renamed in one place must be
    // renamed in the other. The factory ignores its arguments and builds a type with the
    // constructor's defaults.
    b.base<lang::ObjectType>()
        .implements<IEntityType>()
        .property("dataSource", &EntityType::dataSource, &EntityType::setDataSource)
        .property("catalog", &EntityType::catalog, &EntityType::setCatalog)
        .property("schemaName", &EntityType::schemaName, &EntityType::setSchemaName)
        .property("remarks", &EntityType::remarks, &EntityType::setRemarks)
        .factory([](const rt::ValueList&) -> rt::ObjectPtr { return rt::make<EntityType>(); });
}

// Without a type class the instances are Entity objects; a class passed in replaces that default.
EntityType::EntityType(const QString& classification, const QString& name, const QString& type,
                       const rt::Class* typeClass)
    : lang::ObjectType(classification, name, type, typeClass ? typeClass : &Entity::staticClass())
{
    // Makes EntityAttribute the class for this type's attributes, in place of whatever the base
    // constructor set up.
    setAttributeFactory(EntityAttribute::staticClass().value());
}

EntityType::~EntityType() = default;

void EntityType::setDataSource(const QString& dataSource)
{
    // The field is passed along with the new value, not assigned here; a direct assignment would
    // bypass the notifier.
    ChangeNotifier::propertyChange(*this, m_dataSource, dataSource, QStringLiteral("dataSource"));
}

void EntityType::setCatalog(const QString& catalog)
{
    ChangeNotifier::propertyChange(*this, m_catalog, catalog, QStringLiteral("catalog"));
}

void EntityType::setSchemaName(const QString& schemaName)
{
    ChangeNotifier::propertyChange(*this, m_schemaName, schemaName, QStringLiteral("schemaName"));
}

void EntityType::setRemarks(const QString& remarks)
{
    ChangeNotifier::propertyChange(*this, m_remarks, remarks, QStringLiteral("remarks"));
}

void EntityType::marshal(const rt::XmlPtr& xml)
{
    lang::ObjectType::marshal(xml);
    writeAttribute(xml, QStringLiteral("dataSource"), m_dataSource);
    writeAttribute(xml, QStringLiteral("catalog"), m_catalog);
    // The XML name is shorter than the property name schemaName; unmarshal() must look for this
    // same key.
    writeAttribute(xml, QStringLiteral("schema"), m_schemaName);
}

void EntityType::unmarshal(const rt::XmlPtr& xml)
{
    // The base part is read first, in the same order as marshal() writes it.
    lang::ObjectType::unmarshal(xml);
    // An absent attribute leaves the current value alone, so reading into a type already filled in
    // merges instead of resetting.
    if (const auto text = readAttribute(xml, QStringLiteral("dataSource")))
        setDataSource(*text);
    if (const auto text = readAttribute(xml, QStringLiteral("catalog")))
        setCatalog(*text);
    if (const auto text = readAttribute(xml, QStringLiteral("schema")))
        setSchemaName(*text);
}

} // namespace os::kernel::persistence::entity
