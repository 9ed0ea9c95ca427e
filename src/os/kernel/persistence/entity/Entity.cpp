/*
 * Implements a table row as a meta object with an id and free properties. The constructor sets its
 * type and the class of its data part; marshal() and unmarshal() then each run the meta object's
 * step followed by the data step on the same XML element.
 */
#include "os/kernel/persistence/entity/Entity.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/lang/Type.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"

namespace os::kernel::persistence::entity {

RT_DEFINE_CLASS(Entity, "os.kernel.persistence.entity::Entity", b)
{
    b.base<lang::MetaObject>()
        .implements<IEntity>()
        .dynamic()
        .property("id", &Entity::id, &Entity::setId)
        .property("entityType", &Entity::entityType, &Entity::setEntityType)
        .factory([](const rt::ValueList&) -> rt::ObjectPtr { return rt::make<Entity>(); });
}

Entity::Entity()
{
    // The same constant is returned by classType(); the two have to agree.
    setType(lang::Type::ENTITY);
    setDataFactory(rt::PlainObject::staticClass().value());
}

Entity::~Entity() = default;

QString Entity::classType() const
{
    return lang::Type::ENTITY;
}

void Entity::setId(const rt::Value& id)
{
    // The setter assigns nothing itself: the helper gets the field, the new value and the property
    // name.
    event::ChangeNotifier::propertyChange(*this, m_id, id, QStringLiteral("id"));
}

IEntityTypePtr Entity::entityType() const
{
    // Null when the object type is of another kind than an entity type.
    return std::dynamic_pointer_cast<IEntityType>(objectType());
}

void Entity::setEntityType(const IEntityTypePtr& entityType)
{
    setObjectType(entityType);
}

void Entity::marshal(const rt::XmlPtr& xml)
{
    lang::MetaObject::marshal(xml);
    data::Data::marshal(xml);
}

void Entity::unmarshal(const rt::XmlPtr& xml)
{
    // Same order as in marshal(): the meta values first, then the properties held in child
    // elements.
    lang::MetaObject::unmarshal(xml);
    data::Data::unmarshal(xml);
}

} // namespace os::kernel::persistence::entity
