#pragma once

#include "os/kernel/lang/MetaObject.h"
#include "os/kernel/persistence/entity/IEntity.h"
#include "os/kernel/persistence/entity/IEntityType.h"

namespace os::kernel::persistence::entity {

// A row of a relational table: a meta object of type "entity" with an id
// and ad hoc properties, each written as one child element holding its
// value as text. Its data part is a plain object.
class Entity : public lang::MetaObject, public virtual IEntity {
    RT_OBJECT
public:
    Entity();
    ~Entity() override;

    QString classType() const override;

    rt::Value id() const override { return m_id; }
    void setId(const rt::Value& id) override;
    // The object type when it is an entity type (a new empty one is made on
    // first read when none was given).
    IEntityTypePtr entityType() const override;
    void setEntityType(const IEntityTypePtr& entityType) override;
    bool equals(const rt::Value& other) override { return lang::MetaObject::equals(other); }

    void marshal(const rt::XmlPtr& xml) override;
    // The meta value's reading, then every child element's text into the
    // property of its name (a declared one through its setter).
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    rt::Value m_id;
};

using EntityPtr = std::shared_ptr<Entity>;

} // namespace os::kernel::persistence::entity
